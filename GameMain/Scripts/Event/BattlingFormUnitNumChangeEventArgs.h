/*
 * Event record that carries a unit count to handlers.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// Units were added on the battle display.
class BattlingFormUnitNumChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BattlingFormUnitNumChangeEventArgs");

    // Holds the number added, not a new total, so a handler that needs the total must get it
    // elsewhere.
    int UnitNumAdded = 0;

    static BattlingFormUnitNumChangeEventArgs* Create(int unitNumAdded, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<BattlingFormUnitNumChangeEventArgs>();
        e->UnitNumAdded = unitNumAdded;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
