/*
 * Builds the pooled event that reports which item a purchase concerned and whether it succeeded.
 */
#include "GameMain/Scripts/Event/PurchaseEndEventArgs.h"

#include "platform/core/ReferencePool.h"

PurchaseEndEventArgs* PurchaseEndEventArgs::Create(int shopItemId, bool isSuccessful) {
    auto* e = plat::ReferencePool::Acquire<PurchaseEndEventArgs>();
    e->ShopItemId = shopItemId;
    e->IsSuccessful = isSuccessful;
    return e;
}
