/*
 * Stores the current unit count, as given, in a pooled event and returns it.
 */
#include "GameMain/Scripts/Event/BattleFormOurUnitNumEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BattleFormOurUnitNumEventArgs* BattleFormOurUnitNumEventArgs::Create(int ourUnitNum) {
    auto* e = plat::ReferencePool::Acquire<BattleFormOurUnitNumEventArgs>();
    e->OurUnitNum = ourUnitNum;
    return e;
}

}  // namespace Varnel
