/*
 * Event record that identifies a tapped cell by its unit id, not by a pointer to the cell.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A unit cell was tapped.
class ChooseUnitCellEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.ChooseUnitCellEventArgs");

    int UnitId = 0;

    static ChooseUnitCellEventArgs* Create(int unitId, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<ChooseUnitCellEventArgs>();
        e->UnitId = unitId;
        return e;
    }

    int Id() const override { return EventId; }
    // The id stays readable until Create sets the next one.
    void Clear() override {}
};

}  // namespace Varnel
