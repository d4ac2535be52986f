/*
 * Builds and resets the pooled event that tells why an item was not shown. Create overwrites all
 * the data fields of an object taken from the pool, so nothing set before shows through.
 */
#include "framework-additions/item/ShowItemFailureEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ShowItemFailureEventArgs* ShowItemFailureEventArgs::Create(int itemId, const std::string& itemLogicType,
                                                           const std::string& itemAssetName,
                                                           const std::string& itemGroupName,
                                                           const std::string& errorMessage, void* userData) {
    auto* e = plat::ReferencePool::Acquire<ShowItemFailureEventArgs>();
    e->ItemId = itemId;
    e->ItemLogicType = itemLogicType;
    e->ItemAssetName = itemAssetName;
    e->ItemGroupName = itemGroupName;
    e->ErrorMessage = errorMessage;
    e->UserData = userData;
    return e;
}

// Keeps the same field list as Create; a field missed here would outlive the event it belongs to.
void ShowItemFailureEventArgs::Clear() {
    ItemId = 0;
    ItemLogicType.clear();
    ItemAssetName.clear();
    ItemGroupName.clear();
    ErrorMessage.clear();
    UserData = nullptr;
}

}  // namespace Varnel
