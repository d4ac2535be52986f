/*
 * Builds and clears the pooled record for a change in the ball total.
 */
#include "GameMain/Scripts/Event/CollectedBallEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

CollectedBallEventArgs* CollectedBallEventArgs::Create(float ballNum, bool isGetAllBalls,
                                                       bool isStartSelect) {
    auto* e = plat::ReferencePool::Acquire<CollectedBallEventArgs>();
    e->BallNum = ballNum;
    // The argument isGetAllBalls is what handlers read as IsGetAllCards.
    e->IsGetAllCards = isGetAllBalls;
    e->IsStartSelect = isStartSelect;
    return e;
}

// Zeroes the amount only; Create rewrites both flags.
void CollectedBallEventArgs::Clear() {
    BallNum = 0;
}

}  // namespace Varnel
