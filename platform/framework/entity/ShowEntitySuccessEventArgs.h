#pragma once

#include <string>

#include "platform/framework/entity/Entity.h"
#include "platform/framework/event/GameEventArgs.h"

namespace plat {

// An entity was shown (from a pooled instance or a fresh load). Fired through the event pool, so it arrives
// at the next dispatch.
class ShowEntitySuccessEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("plat.ShowEntitySuccessEventArgs");

    plat::Entity* Entity = nullptr;
    std::string EntityLogicTypeName;
    float Duration = 0.0f;
    void* UserData = nullptr;

    static ShowEntitySuccessEventArgs* Create(plat::Entity* entity, const std::string& entityLogicTypeName,
                                              float duration, void* userData) {
        auto* e = ReferencePool::Acquire<ShowEntitySuccessEventArgs>();
        e->Entity = entity;
        e->EntityLogicTypeName = entityLogicTypeName;
        e->Duration = duration;
        e->UserData = userData;
        return e;
    }
    int Id() const override { return EventId; }
    void Clear() override {
        Entity = nullptr;
        EntityLogicTypeName.clear();
        Duration = 0.0f;
        UserData = nullptr;
    }
};

}  // namespace plat
