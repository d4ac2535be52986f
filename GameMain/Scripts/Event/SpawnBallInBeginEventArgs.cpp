/*
 * Takes a pooled event and overwrites its one field, so no earlier ball number remains.
 */
#include "GameMain/Scripts/Event/SpawnBallInBeginEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

SpawnBallInBeginEventArgs* SpawnBallInBeginEventArgs::Create(int ballNum) {
    auto* e = plat::ReferencePool::Acquire<SpawnBallInBeginEventArgs>();
    e->BallNum = ballNum;
    return e;
}

}  // namespace Varnel
