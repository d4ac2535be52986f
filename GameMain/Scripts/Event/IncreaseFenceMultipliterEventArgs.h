/*
 * Announces a multiplier gain for one fence, identified by its id.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A fence's multiplier rose.
class IncreaseFenceMultipliterEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.IncreaseFenceMultipliterEventArgs");

    int CurrentFenceId = 0;
    // Holds the increase, not the resulting multiplier: going from 2 to 5 is reported as 3.
    int MultiplierAdded = 0;

    static IncreaseFenceMultipliterEventArgs* Create(int currentFenceId, int multiplierAdded) {
        auto* e = plat::ReferencePool::Acquire<IncreaseFenceMultipliterEventArgs>();
        e->CurrentFenceId = currentFenceId;
        e->MultiplierAdded = multiplierAdded;
        return e;
    }

    int Id() const override { return EventId; }
    // Create rewrites both ints, so none is reset here.
    void Clear() override {}
};

}  // namespace Varnel
