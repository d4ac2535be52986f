/*
 * Loads a pooled record with one step of the coin counter: the count before, the count after and
 * the two position flags.
 */
#include "GameMain/Scripts/Event/CoinUIChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

CoinUIChangeEventArgs* CoinUIChangeEventArgs::Create(std::int64_t fromCoinCount, std::int64_t toCoinCount,
                                                     bool isFirst, bool isLast) {
    auto* e = plat::ReferencePool::Acquire<CoinUIChangeEventArgs>();
    e->FromCoinCount = fromCoinCount;
    e->ToCoinCount = toCoinCount;
    e->IsFirst = isFirst;
    e->IsLast = isLast;
    return e;
}

}  // namespace Varnel
