/*
 * Defines an event that reports the end of a purchase, whether it went through or not.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

// A claim of a shop item or a daily-shop offer ended.
class PurchaseEndEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("PurchaseEndEventArgs");

    int ShopItemId = 0;
    // Handlers must check this flag, as the event's arrival alone does not mean success.
    bool IsSuccessful = false;

    static PurchaseEndEventArgs* Create(int shopItemId, bool isSuccessful) {
        auto* e = plat::ReferencePool::Acquire<PurchaseEndEventArgs>();
        e->ShopItemId = shopItemId;
        e->IsSuccessful = isSuccessful;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};
