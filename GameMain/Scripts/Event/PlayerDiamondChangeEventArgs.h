/*
 * Defines an event that carries both the old and the new gem count, so a handler can work out the
 * difference without a count of its own.
 */
#pragma once

#include <cstdint>

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The gem count changed from LastDiamond to CurrentDiamond.
class PlayerDiamondChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.PlayerDiamondChangeEventArgs");

    std::int64_t LastDiamond = 0;
    std::int64_t CurrentDiamond = 0;

    // The old count comes first: Create(50, 30) reports a drop of 20, and swapped arguments would
    // report a gain.
    static PlayerDiamondChangeEventArgs* Create(std::int64_t lastDiamond, std::int64_t currentDiamond,
                                                void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<PlayerDiamondChangeEventArgs>();
        e->LastDiamond = lastDiamond;
        e->CurrentDiamond = currentDiamond;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {
        LastDiamond = 0;
        CurrentDiamond = 0;
    }
};

}  // namespace Varnel
