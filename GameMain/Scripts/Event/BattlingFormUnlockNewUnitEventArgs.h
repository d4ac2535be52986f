/*
 * Event record with a single number, UnlockNum, as its payload.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A new unit was unlocked on the battle display.
class BattlingFormUnlockNewUnitEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BattlingFormUnlockNewUnitEventArgs");

    int UnlockNum = 0;

    static BattlingFormUnlockNewUnitEventArgs* Create(int unlockNum, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<BattlingFormUnlockNewUnitEventArgs>();
        e->UnlockNum = unlockNum;
        return e;
    }

    int Id() const override { return EventId; }
    // Has no work to do: the int holds no resource, and Create assigns it on every use.
    void Clear() override {}
};

}  // namespace Varnel
