/*
 * Defines an event without payload that singles out no unit, so a handler cannot tell from it
 * which cell is out of date.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The unit power cells are to refresh.
class RefreshUnitPowerLevelCellEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.RefreshUnitPowerLevelCellEventArgs");

    static RefreshUnitPowerLevelCellEventArgs* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<RefreshUnitPowerLevelCellEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
