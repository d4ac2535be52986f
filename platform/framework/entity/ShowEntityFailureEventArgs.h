/*
 * Reports a failed show from one of three places in EntityModule: the load itself, the
 * instantiation of the loaded asset, or an exception while the entity is initialised and shown.
 */
#pragma once

#include <string>

#include "platform/framework/event/GameEventArgs.h"

namespace plat {

// An entity could not be shown. Fired through the event pool, so it arrives at the next dispatch.
class ShowEntityFailureEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("plat.ShowEntityFailureEventArgs");

    int EntityId = 0;
    std::string EntityLogicTypeName;
    std::string EntityAssetName;
    // A name rather than a pointer, because the group may no longer be found when a load arrives.
    std::string EntityGroupName;
    std::string ErrorMessage;
    void* UserData = nullptr;

    static ShowEntityFailureEventArgs* Create(int entityId, const std::string& entityLogicTypeName,
                                              const std::string& entityAssetName,
                                              const std::string& entityGroupName,
                                              const std::string& errorMessage, void* userData) {
        auto* e = ReferencePool::Acquire<ShowEntityFailureEventArgs>();
        e->EntityId = entityId;
        e->EntityLogicTypeName = entityLogicTypeName;
        e->EntityAssetName = entityAssetName;
        e->EntityGroupName = entityGroupName;
        e->ErrorMessage = errorMessage;
        e->UserData = userData;
        return e;
    }
    // Gives the same value that subscribers register under, which is how the event pool finds
    // their handlers.
    int Id() const override { return EventId; }
    void Clear() override {
        EntityId = 0;
        EntityLogicTypeName.clear();
        EntityAssetName.clear();
        EntityGroupName.clear();
        ErrorMessage.clear();
        UserData = nullptr;
    }
};

}  // namespace plat
