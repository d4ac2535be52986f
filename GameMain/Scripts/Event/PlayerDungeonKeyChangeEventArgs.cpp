/*
 * Builds the pooled dungeon key event with a count before and a count after the change, and zeroes
 * both on clearing.
 */
#include "GameMain/Scripts/Event/PlayerDungeonKeyChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

// The earlier count goes first, as both parameters share one type.
PlayerDungeonKeyChangeEventArgs* PlayerDungeonKeyChangeEventArgs::Create(std::int64_t lastDiamond,
                                                                         std::int64_t currentDiamond,
                                                                         void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<PlayerDungeonKeyChangeEventArgs>();
    e->LastDiamond = lastDiamond;
    e->CurrentDiamond = currentDiamond;
    return e;
}

void PlayerDungeonKeyChangeEventArgs::Clear() {
    LastDiamond = 0;
    CurrentDiamond = 0;
}

}  // namespace Varnel
