/*
 * Stores the number of added units in a pooled record; the unnamed second parameter is accepted
 * but has no effect.
 */
#include "GameMain/Scripts/Event/BattlingFormUnitNumChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

BattlingFormUnitNumChangeEventArgs* BattlingFormUnitNumChangeEventArgs::Create(int unitNumAdded,
                                                                               void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<BattlingFormUnitNumChangeEventArgs>();
    e->UnitNumAdded = unitNumAdded;
    return e;
}

}  // namespace Varnel
