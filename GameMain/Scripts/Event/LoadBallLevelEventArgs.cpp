/*
 * Puts the id of the ball board to enter into a pooled record and ignores userData.
 */
#include "GameMain/Scripts/Event/LoadBallLevelEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

LoadBallLevelEventArgs* LoadBallLevelEventArgs::Create(int ballLevelId, void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<LoadBallLevelEventArgs>();
    e->BallLevelId = ballLevelId;
    return e;
}

}  // namespace Varnel
