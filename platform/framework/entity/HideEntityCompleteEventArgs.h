/*
 * Carries the result of a hide from EntityModule to subscribers; it holds the id and asset name
 * rather than the entity, whose record is already erased when the event is queued.
 */
#pragma once

#include <string>

#include "platform/framework/entity/EntityGroup.h"
#include "platform/framework/event/GameEventArgs.h"

namespace plat {

// An entity was hidden. Fired through the event pool, so it arrives at the next dispatch.
class HideEntityCompleteEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("plat.HideEntityCompleteEventArgs");

    int EntityId = 0;
    std::string EntityAssetName;
    EntityGroup* Group = nullptr;
    void* UserData = nullptr;

    static HideEntityCompleteEventArgs* Create(int entityId, const std::string& entityAssetName,
                                               EntityGroup* group, void* userData) {
        auto* e = ReferencePool::Acquire<HideEntityCompleteEventArgs>();
        e->EntityId = entityId;
        e->EntityAssetName = entityAssetName;
        e->Group = group;
        e->UserData = userData;
        return e;
    }
    int Id() const override { return EventId; }
    // Drops the group and user data pointers, which the record does not own, so that none is left
    // over when it is reused.
    void Clear() override {
        EntityId = 0;
        EntityAssetName.clear();
        Group = nullptr;
        UserData = nullptr;
    }
};

}  // namespace plat
