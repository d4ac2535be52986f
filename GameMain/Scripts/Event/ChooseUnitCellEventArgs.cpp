/*
 * Records the tapped cell's unit id in a pooled record and discards the user data.
 */
#include "GameMain/Scripts/Event/ChooseUnitCellEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

ChooseUnitCellEventArgs* ChooseUnitCellEventArgs::Create(int unitId, void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<ChooseUnitCellEventArgs>();
    e->UnitId = unitId;
    return e;
}

}  // namespace Varnel
