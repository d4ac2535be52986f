/*
 * Fills a pooled hide notice with the entity's id, asset name, group and user data.
 */
#include "platform/framework/HideEntityCompleteEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace plat {

HideEntityCompleteEventArgs* HideEntityCompleteEventArgs::Create(int entityId,
                                                                 const std::string& entityAssetName,
                                                                 EntityGroup* group, void* userData) {
    auto* e = ReferencePool::Acquire<HideEntityCompleteEventArgs>();
    e->EntityId = entityId;
    e->EntityAssetName = entityAssetName;
    e->Group = group;
    e->UserData = userData;
    return e;
}

// Resets the four fields Create fills, so a reused object carries nothing over; Group and UserData
// are only dropped, not freed.
void HideEntityCompleteEventArgs::Clear() {
    EntityId = 0;
    EntityAssetName.clear();
    Group = nullptr;
    UserData = nullptr;
}

}  // namespace plat
