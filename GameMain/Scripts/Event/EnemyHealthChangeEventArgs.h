#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The summed health of the level's enemies changed.
class EnemyHealthChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.EnemyHealthChangeEventArgs");

    float EnemyMaxHealth = 0.0f;
    float CurrentEnemyHealth = 0.0f;

    static EnemyHealthChangeEventArgs* Create(float enemyMaxHealth, float currentEnemyHealth);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
