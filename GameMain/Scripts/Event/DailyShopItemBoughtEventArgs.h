#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// An item of the daily shop was awarded and recorded as bought.
class DailyShopItemBoughtEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.DailyShopItemBoughtEventArgs");

    int DailyShopItemId = 0;

    static DailyShopItemBoughtEventArgs* Create(int dailyShopItemId);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
