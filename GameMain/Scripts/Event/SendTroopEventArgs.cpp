/*
 * Builds the pooled troop event from a unit id and two flags, one for a revival and one for the
 * enemy side.
 */
#include "GameMain/Scripts/Event/SendTroopEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

SendTroopEventArgs* SendTroopEventArgs::Create(int unitId, bool isRevive, bool isEnemy, void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<SendTroopEventArgs>();
    e->UnitId = unitId;
    e->IsRevive = isRevive;
    e->IsEnemy = isEnemy;
    return e;
}

}  // namespace Varnel
