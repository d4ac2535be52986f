#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// An item of the daily shop was awarded and recorded as bought.
class DailyShopItemBoughtEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.DailyShopItemBoughtEventArgs");

    int DailyShopItemId = 0;

    static DailyShopItemBoughtEventArgs* Create(int dailyShopItemId) {
        auto* e = plat::ReferencePool::Acquire<DailyShopItemBoughtEventArgs>();
        e->DailyShopItemId = dailyShopItemId;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
