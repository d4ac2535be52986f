/*
 * Copies the coin amount and the drop position into a pooled record, leaving out the user data.
 */
#include "GameMain/Scripts/Event/CoinDropEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

CoinDropEventArgs* CoinDropEventArgs::Create(const ::Varnel::BIorF& coinNum, plat::Vector2 position,
                                             void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<CoinDropEventArgs>();
    e->CoinNum = coinNum;
    e->Position = position;
    return e;
}

}  // namespace Varnel
