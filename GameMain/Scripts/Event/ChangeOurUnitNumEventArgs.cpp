/*
 * Writes the change in unit count to a pooled record; the user data argument goes no further.
 */
#include "GameMain/Scripts/Event/ChangeOurUnitNumEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ChangeOurUnitNumEventArgs* ChangeOurUnitNumEventArgs::Create(int ourUnitNumChangedNum, void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<ChangeOurUnitNumEventArgs>();
    e->OurUnitNumChangedNum = ourUnitNumChangedNum;
    return e;
}

}  // namespace Varnel
