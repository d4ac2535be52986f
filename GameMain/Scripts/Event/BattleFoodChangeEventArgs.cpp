/*
 * Puts the food sum passed by the caller into a pooled event, which then holds the total and not
 * the difference.
 */
#include "GameMain/Scripts/Event/BattleFoodChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BattleFoodChangeEventArgs* BattleFoodChangeEventArgs::Create(const ::Varnel::BIorF& currentFoodNumSum,
                                                             void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<BattleFoodChangeEventArgs>();
    e->CurrentFoodNumSum = currentFoodNumSum;
    return e;
}

}  // namespace Varnel
