/*
 * Stores a ball count in a pooled event; Clear returns the count to zero, its initial value.
 */
#include "GameMain/Scripts/Event/BallsInCupEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BallsInCupEventArgs* BallsInCupEventArgs::Create(int ballNum) {
    auto* e = plat::ReferencePool::Acquire<BallsInCupEventArgs>();
    e->BallNum = ballNum;
    return e;
}

void BallsInCupEventArgs::Clear() {
    BallNum = 0;
}

}  // namespace Varnel
