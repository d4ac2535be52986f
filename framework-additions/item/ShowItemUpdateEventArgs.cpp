/*
 * Builds and resets the pooled event that reports how far an item has loaded. Create stores the
 * values as they come, so progress is neither clamped nor checked.
 */
#include "framework-additions/item/ShowItemUpdateEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ShowItemUpdateEventArgs* ShowItemUpdateEventArgs::Create(int itemId, const std::string& itemLogicType,
                                                         const std::string& itemAssetName,
                                                         const std::string& itemGroupName, float progress,
                                                         void* userData) {
    auto* e = plat::ReferencePool::Acquire<ShowItemUpdateEventArgs>();
    e->ItemId = itemId;
    e->ItemLogicType = itemLogicType;
    e->ItemAssetName = itemAssetName;
    e->ItemGroupName = itemGroupName;
    e->Progress = progress;
    e->UserData = userData;
    return e;
}

// Strings are emptied and numbers zeroed, so that a reused object shows nothing of the last
// report.
void ShowItemUpdateEventArgs::Clear() {
    ItemId = 0;
    ItemLogicType.clear();
    ItemAssetName.clear();
    ItemGroupName.clear();
    Progress = 0.0f;
    UserData = nullptr;
}

}  // namespace Varnel
