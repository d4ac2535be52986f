/*
 * Stores the new unit limit in a pooled event; the value is passed on without a range check.
 */
#include "GameMain/Scripts/Event/BattleFormOurUnitMaxNumChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BattleFormOurUnitMaxNumChangeEventArgs* BattleFormOurUnitMaxNumChangeEventArgs::Create(int unitNumMax) {
    auto* e = plat::ReferencePool::Acquire<BattleFormOurUnitMaxNumChangeEventArgs>();
    e->OurUnitMaxNum = unitNumMax;
    return e;
}

}  // namespace Varnel
