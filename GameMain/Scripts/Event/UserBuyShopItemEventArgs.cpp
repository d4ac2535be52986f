/*
 * Hands out a pooled event without data, so it names no item.
 */
#include "GameMain/Scripts/Event/UserBuyShopItemEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

UserBuyShopItemEventArgs* UserBuyShopItemEventArgs::Create() {
    return plat::ReferencePool::Acquire<UserBuyShopItemEventArgs>();
}

}  // namespace Varnel
