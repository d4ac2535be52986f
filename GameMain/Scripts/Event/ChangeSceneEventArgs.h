#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A scene change is asked for. The only event that keeps its user data.
class ChangeSceneEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.ChangeSceneEventArgs");

    int SceneId = 0;
    void* UserData = nullptr;

    static ChangeSceneEventArgs* Create(int sceneId, void* userData);

    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace Varnel
