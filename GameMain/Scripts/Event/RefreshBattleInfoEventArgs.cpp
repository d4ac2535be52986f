/*
 * Builds the pooled event that brings handlers the current number of defeated enemies, so they
 * need not count for themselves.
 */
#include "GameMain/Scripts/Event/RefreshBattleInfoEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

RefreshBattleInfoEventArgs* RefreshBattleInfoEventArgs::Create(int currentDefeatedEnemyCount,
                                                               void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<RefreshBattleInfoEventArgs>();
    e->CurrentDefeatedEnemyCount = currentDefeatedEnemyCount;
    return e;
}

}  // namespace Varnel
