/*
 * Carries the battle's new coin sum in a pooled event, so a listener can show the total without
 * adding up changes.
 */
#pragma once

#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The battle's coin sum changed.
class BattleCoinChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BattleCoinChangeEventArgs");

    ::Varnel::BIorF CurrentCoinNumSum;

    static BattleCoinChangeEventArgs* Create(const ::Varnel::BIorF& currentCoinNumSum,
                                             void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<BattleCoinChangeEventArgs>();
        // Assigned on each call, since Clear does not touch the sum held by a reused object.
        e->CurrentCoinNumSum = currentCoinNumSum;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
