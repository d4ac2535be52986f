/*
 * Builds and resets the pooled event for an item that was shown. The item is held by plain
 * pointer, so neither Create nor Clear affects how long it lives.
 */
#include "framework-additions/item/ShowItemSuccessEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ShowItemSuccessEventArgs* ShowItemSuccessEventArgs::Create(const std::string& itemLogicType,
                                                           ::Varnel::Item* item, float duration,
                                                           void* userData) {
    auto* e = plat::ReferencePool::Acquire<ShowItemSuccessEventArgs>();
    e->ItemLogicType = itemLogicType;
    e->Item = item;
    e->Duration = duration;
    e->UserData = userData;
    return e;
}

// After this the object points at no item and no user data.
void ShowItemSuccessEventArgs::Clear() {
    ItemLogicType.clear();
    Item = nullptr;
    Duration = 0.0f;
    UserData = nullptr;
}

}  // namespace Varnel
