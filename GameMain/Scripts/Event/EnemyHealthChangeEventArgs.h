/*
 * Carries the enemies' maximum and current health as two floats in a pooled event record with an
 * id fixed at compile time.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The summed health of the level's enemies changed.
class EnemyHealthChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.EnemyHealthChangeEventArgs");

    float EnemyMaxHealth = 0.0f;
    float CurrentEnemyHealth = 0.0f;

    static EnemyHealthChangeEventArgs* Create(float enemyMaxHealth, float currentEnemyHealth) {
        auto* e = plat::ReferencePool::Acquire<EnemyHealthChangeEventArgs>();
        e->EnemyMaxHealth = enemyMaxHealth;
        e->CurrentEnemyHealth = currentEnemyHealth;
        return e;
    }

    int Id() const override { return EventId; }
    // Both floats keep their last values here, so Create must write each of them on a reused
    // record.
    void Clear() override {}
};

}  // namespace Varnel
