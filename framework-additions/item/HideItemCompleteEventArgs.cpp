/*
 * Fills a pooled hide-complete record with the values of one hidden item, and puts each of those
 * fields back to its default on Clear so that a reused record keeps nothing of its last event.
 */
#include "framework-additions/item/HideItemCompleteEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

HideItemCompleteEventArgs* HideItemCompleteEventArgs::Create(int itemId, const std::string& itemAssetName,
                                                             ::Varnel::IItemGroup* itemGroup,
                                                             void* userData) {
    auto* e = plat::ReferencePool::Acquire<HideItemCompleteEventArgs>();
    e->ItemId = itemId;
    e->ItemAssetName = itemAssetName;
    e->ItemGroup = itemGroup;
    e->UserData = userData;
    return e;
}

void HideItemCompleteEventArgs::Clear() {
    ItemId = 0;
    ItemAssetName.clear();
    ItemGroup = nullptr;
    UserData = nullptr;
}

}  // namespace Varnel
