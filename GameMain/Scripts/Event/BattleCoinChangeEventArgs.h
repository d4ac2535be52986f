#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The battle's coin sum changed.
class BattleCoinChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.BattleCoinChangeEventArgs");

    ::Varnel::BIorF CurrentCoinNumSum;

    static BattleCoinChangeEventArgs* Create(const ::Varnel::BIorF& currentCoinNumSum,
                                             void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
