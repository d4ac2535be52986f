/*
 * Carries the player's current unit count in a pooled event; the maximum travels in a separate
 * event.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The player's unit count changed.
class BattleFormOurUnitNumEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BattleFormOurUnitNumEventArgs");

    int OurUnitNum = 0;

    static BattleFormOurUnitNumEventArgs* Create(int ourUnitNum) {
        auto* e = plat::ReferencePool::Acquire<BattleFormOurUnitNumEventArgs>();
        // Holds the full count and overwrites the one a reused object still has.
        e->OurUnitNum = ourUnitNum;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
