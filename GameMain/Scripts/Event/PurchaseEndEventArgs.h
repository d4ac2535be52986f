#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

// A claim of a shop item or a daily-shop offer ended.
class PurchaseEndEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("PurchaseEndEventArgs");

    int ShopItemId = 0;
    bool IsSuccessful = false;

    static PurchaseEndEventArgs* Create(int shopItemId, bool isSuccessful);

    int Id() const override { return EventId; }
    void Clear() override {}
};
