/*
 * Tells receivers which fence took balls, how many it took and what its capacity is, in one pooled
 * record.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A holding fence took balls.
class HoldUpFenceBallsComputeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.HoldUpFenceBallsComputeEventArgs");

    int CurrentFenceId = 0;
    int HoldUpBallCapacity = 0;
    int HoldUpBallNumAdded = 0;

    // All three arguments are ints, so a swap still compiles: Create(3, 10, 2) means fence 3,
    // capacity 10, 2 balls added.
    static HoldUpFenceBallsComputeEventArgs* Create(int currentFenceId, int capacity,
                                                    int holdUpBallNumAdded) {
        auto* e = plat::ReferencePool::Acquire<HoldUpFenceBallsComputeEventArgs>();
        e->CurrentFenceId = currentFenceId;
        e->HoldUpBallCapacity = capacity;
        e->HoldUpBallNumAdded = holdUpBallNumAdded;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
