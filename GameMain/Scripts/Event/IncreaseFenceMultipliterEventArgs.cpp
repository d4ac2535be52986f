/*
 * Puts a fence id and the amount added to its multiplier into a pooled record, then returns it for
 * the caller to fire.
 */
#include "GameMain/Scripts/Event/IncreaseFenceMultipliterEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

IncreaseFenceMultipliterEventArgs* IncreaseFenceMultipliterEventArgs::Create(int currentFenceId,
                                                                             int multiplierAdded) {
    auto* e = plat::ReferencePool::Acquire<IncreaseFenceMultipliterEventArgs>();
    e->CurrentFenceId = currentFenceId;
    e->MultiplierAdded = multiplierAdded;
    return e;
}

}  // namespace Varnel
