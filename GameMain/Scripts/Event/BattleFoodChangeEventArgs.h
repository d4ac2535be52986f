/*
 * Carries the battle's new food sum in a pooled event, so a listener can show the total without
 * adding up changes.
 */
#pragma once

#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The battle's food sum changed.
class BattleFoodChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BattleFoodChangeEventArgs");

    ::Varnel::BIorF CurrentFoodNumSum;

    static BattleFoodChangeEventArgs* Create(const ::Varnel::BIorF& currentFoodNumSum,
                                             void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<BattleFoodChangeEventArgs>();
        // Assigned on each call, since Clear does not touch the sum held by a reused object.
        e->CurrentFoodNumSum = currentFoodNumSum;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
