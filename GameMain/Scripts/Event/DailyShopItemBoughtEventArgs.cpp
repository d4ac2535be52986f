/*
 * Stores the bought item's id in a pooled record; the purchase itself is not made here.
 */
#include "GameMain/Scripts/Event/DailyShopItemBoughtEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

DailyShopItemBoughtEventArgs* DailyShopItemBoughtEventArgs::Create(int dailyShopItemId) {
    auto* e = plat::ReferencePool::Acquire<DailyShopItemBoughtEventArgs>();
    e->DailyShopItemId = dailyShopItemId;
    return e;
}

}  // namespace Varnel
