/*
 * Takes an event object from the reference pool and overwrites all five of its fields with the
 * arguments.
 */
#include "GameMain/Scripts/Event/SpawnBallEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

SpawnBallEventArgs* SpawnBallEventArgs::Create(plat::Vector2 startPosition, float speed,
                                               std::vector<int>* reboundFenceId, int currentFenceId,
                                               bool isBegin) {
    auto* e = plat::ReferencePool::Acquire<SpawnBallEventArgs>();
    e->StartPos = startPosition;
    e->Speed = speed;
    // Only the pointer is kept, so the list must live until the last handler has read it.
    e->ReboundFenceIdList = reboundFenceId;
    e->CurrentFenceId = currentFenceId;
    e->IsBegin = isBegin;
    return e;
}

}  // namespace Varnel
