/*
 * Event record that carries a difference in the player's unit count rather than the count itself.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The player's unit count changed by a number.
class ChangeOurUnitNumEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.ChangeOurUnitNumEventArgs");

    // Signed, so the type allows a loss as well as a gain, such as -2 or 3.
    int OurUnitNumChangedNum = 0;

    static ChangeOurUnitNumEventArgs* Create(int ourUnitNumChangedNum, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<ChangeOurUnitNumEventArgs>();
        e->OurUnitNumChangedNum = ourUnitNumChangedNum;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
