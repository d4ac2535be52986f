/*
 * Returns a pooled kill signal; it names no unit, and userData is ignored.
 */
#include "GameMain/Scripts/Event/KillEnemyUnitEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

KillEnemyUnitEventArgs* KillEnemyUnitEventArgs::Create(void* /*userData*/) {
    return plat::ReferencePool::Acquire<KillEnemyUnitEventArgs>();
}

}  // namespace Varnel
