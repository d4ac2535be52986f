/*
 * Reports balls taken by a fence: the fence's id, its capacity and the number added go into a
 * pooled record, which is returned without being fired.
 */
#include "GameMain/Scripts/Event/HoldUpFenceBallsComputeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

HoldUpFenceBallsComputeEventArgs* HoldUpFenceBallsComputeEventArgs::Create(int currentFenceId, int capacity,
                                                                           int holdUpBallNumAdded) {
    auto* e = plat::ReferencePool::Acquire<HoldUpFenceBallsComputeEventArgs>();
    e->CurrentFenceId = currentFenceId;
    e->HoldUpBallCapacity = capacity;
    e->HoldUpBallNumAdded = holdUpBallNumAdded;
    return e;
}

}  // namespace Varnel
