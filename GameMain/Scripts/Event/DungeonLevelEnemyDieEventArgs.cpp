/*
 * Obtains the pooled death signal, which has nothing to set before it is returned.
 */
#include "GameMain/Scripts/Event/DungeonLevelEnemyDieEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

DungeonLevelEnemyDieEventArgs* DungeonLevelEnemyDieEventArgs::Create() {
    return plat::ReferencePool::Acquire<DungeonLevelEnemyDieEventArgs>();
}

}  // namespace Varnel
