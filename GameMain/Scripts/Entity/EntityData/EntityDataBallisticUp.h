/*
 * Gives the shared projectile record a type of its own for the up shot and adds no fields; Create
 * passes everything on to Fill.
 */
#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityDataProjectile.h"

namespace Varnel {

// Show-record of the up shot: shown at its target.
class EntityDataBallisticUp : public EntityDataProjectile {
public:
    static EntityDataBallisticUp* Create(int entityId, const EntityDataUnit& sourceEntityData,
                                         int sourceEntityId, plat::Vector2 startPos, plat::Vector2 targetPos,
                                         float finalAttack, int targetEntityID) {
        // Fill takes the target id before the positions, while Create takes it last.
        return Fill<EntityDataBallisticUp>(entityId, sourceEntityData, sourceEntityId, targetEntityID,
                                           startPos, targetPos, finalAttack);
    }
};

}  // namespace Varnel
