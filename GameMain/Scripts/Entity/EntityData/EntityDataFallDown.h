/*
 * Gives the shared projectile record its own type for falling blows, with all filling left to
 * Fill.
 */
#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityDataProjectile.h"

namespace Varnel {

// Show-record of a blow that falls where it is shown.
class EntityDataFallDown : public EntityDataProjectile {
public:
    static EntityDataFallDown* Create(int entityId, const EntityDataUnit& sourceEntityData,
                                      int sourceEntityId, int targetEntityId, plat::Vector2 startPos,
                                      plat::Vector2 targetPos, float finalAttack) {
        // Position comes from startPos, so the blow is shown there; targetPos is merely stored
        // beside it.
        return Fill<EntityDataFallDown>(entityId, sourceEntityData, sourceEntityId, targetEntityId, startPos,
                                        targetPos, finalAttack);
    }
};

}  // namespace Varnel
