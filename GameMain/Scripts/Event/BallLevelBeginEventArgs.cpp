/*
 * Stamps the begin flag on a pooled event; Clear puts the flag back to false, the same value as
 * its initialiser.
 */
#include "GameMain/Scripts/Event/BallLevelBeginEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BallLevelBeginEventArgs* BallLevelBeginEventArgs::Create(bool isBallLevelBegin) {
    auto* e = plat::ReferencePool::Acquire<BallLevelBeginEventArgs>();
    e->IsBallLevelBegin = isBallLevelBegin;
    return e;
}

void BallLevelBeginEventArgs::Clear() {
    IsBallLevelBegin = false;
}

}  // namespace Varnel
