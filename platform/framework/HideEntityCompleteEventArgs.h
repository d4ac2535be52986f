#pragma once

#include <string>

#include "platform/framework/EntityGroup.h"
#include "platform/framework/GameEventArgs.h"

namespace plat {

// An entity was hidden. Fired through the event pool, so it arrives at the next dispatch.
class HideEntityCompleteEventArgs : public GameEventArgs {
public:
    inline static const int EventId = IdFor<HideEntityCompleteEventArgs>();

    int EntityId = 0;
    std::string EntityAssetName;
    EntityGroup* Group = nullptr;
    void* UserData = nullptr;

    static HideEntityCompleteEventArgs* Create(int entityId, const std::string& entityAssetName,
                                               EntityGroup* group, void* userData);
    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace plat
