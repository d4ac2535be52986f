/*
 * Takes a record from the reference pool, stores the maximum and current enemy health in it and
 * returns it for the caller to fire.
 */
#include "GameMain/Scripts/Event/EnemyHealthChangeEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

EnemyHealthChangeEventArgs* EnemyHealthChangeEventArgs::Create(float enemyMaxHealth,
                                                               float currentEnemyHealth) {
    auto* e = plat::ReferencePool::Acquire<EnemyHealthChangeEventArgs>();
    e->EnemyMaxHealth = enemyMaxHealth;
    e->CurrentEnemyHealth = currentEnemyHealth;
    return e;
}

}  // namespace Varnel
