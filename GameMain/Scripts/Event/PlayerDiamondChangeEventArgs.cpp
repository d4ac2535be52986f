/*
 * Builds the pooled gem event with the counts before and after the change, and zeroes both counts
 * when the event is cleared.
 */
#include "GameMain/Scripts/Event/PlayerDiamondChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

PlayerDiamondChangeEventArgs* PlayerDiamondChangeEventArgs::Create(std::int64_t lastDiamond,
                                                                   std::int64_t currentDiamond,
                                                                   void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<PlayerDiamondChangeEventArgs>();
    e->LastDiamond = lastDiamond;
    e->CurrentDiamond = currentDiamond;
    return e;
}

// Zeroed counts keep a pooled object from carrying old figures into its next use.
void PlayerDiamondChangeEventArgs::Clear() {
    LastDiamond = 0;
    CurrentDiamond = 0;
}

}  // namespace Varnel
