/*
 * Puts the new starting-ball total, a float, into a pooled record and returns it to the caller.
 */
#include "GameMain/Scripts/Event/ChangeStartingBallsEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ChangeStartingBallsEventArgs* ChangeStartingBallsEventArgs::Create(float startingBalls) {
    auto* e = plat::ReferencePool::Acquire<ChangeStartingBallsEventArgs>();
    e->StartingBalls = startingBalls;
    return e;
}

}  // namespace Varnel
