/*
 * Carries the player's new unit limit in a pooled event, apart from the current count, which has
 * an event of its own.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The player's maximum unit count changed.
class BattleFormOurUnitMaxNumChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BattleFormOurUnitMaxNumChangeEventArgs");

    int OurUnitMaxNum = 0;

    static BattleFormOurUnitMaxNumChangeEventArgs* Create(int unitNumMax) {
        auto* e = plat::ReferencePool::Acquire<BattleFormOurUnitMaxNumChangeEventArgs>();
        // Replaces the limit left by an earlier use, as Clear keeps it.
        e->OurUnitMaxNum = unitNumMax;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
