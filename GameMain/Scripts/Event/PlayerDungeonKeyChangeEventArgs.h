/*
 * Defines an event that carries the dungeon key count before and after a change, in two 64-bit
 * fields that return to zero when the event is cleared.
 */
#pragma once

#include <cstdint>

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The dungeon key count changed.
class PlayerDungeonKeyChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.PlayerDungeonKeyChangeEventArgs");

    // The count before the change; with 3 here and 2 in CurrentDiamond, one was used up.
    std::int64_t LastDiamond = 0;
    std::int64_t CurrentDiamond = 0;

    static PlayerDungeonKeyChangeEventArgs* Create(std::int64_t lastDiamond, std::int64_t currentDiamond,
                                                   void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<PlayerDungeonKeyChangeEventArgs>();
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
