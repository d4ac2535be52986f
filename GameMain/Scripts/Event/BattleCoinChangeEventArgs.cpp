/*
 * Puts the coin sum passed by the caller into a pooled event, which then holds the total and not
 * the difference.
 */
#include "GameMain/Scripts/Event/BattleCoinChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BattleCoinChangeEventArgs* BattleCoinChangeEventArgs::Create(const ::Varnel::BIorF& currentCoinNumSum,
                                                             void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<BattleCoinChangeEventArgs>();
    e->CurrentCoinNumSum = currentCoinNumSum;
    return e;
}

}  // namespace Varnel
