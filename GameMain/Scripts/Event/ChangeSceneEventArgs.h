#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A scene change is asked for. The only event that keeps its user data.
class ChangeSceneEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.ChangeSceneEventArgs");

    int SceneId = 0;
    void* UserData = nullptr;

    static ChangeSceneEventArgs* Create(int sceneId, void* userData) {
        auto* e = plat::ReferencePool::Acquire<ChangeSceneEventArgs>();
        e->SceneId = sceneId;
        e->UserData = userData;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override { SceneId = 0; }
};

}  // namespace Varnel
