/*
 * Builds bomb records in two ways: from a shooter, with ids, target and attack, or from just a
 * controller and a place, for a blast that has no shooter. Both take the record from the pool and
 * place it at z 0.
 */
#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityDataProjectile.h"

namespace Varnel {

// Show-record of a bomb (and of the dormant flame's blast).
class EntityDataBoomObject : public EntityDataProjectile {
public:
    static EntityDataBoomObject* Create(Varnel::LevelControl* levelControl, plat::Vector2 boomPos,
                                        plat::Vector3 scale, void* /*userData*/ = nullptr) {
        // The two-argument call picks the overload below, because this one requires a scale. The
        // scale is written afterwards, onto the finished record.
        EntityDataBoomObject* d = Create(levelControl, boomPos);
        d->Scale = scale;
        return d;
    }
    // Ids, target, side and attack are not filled on this path, so a reader must not count on a
    // source unit.
    static EntityDataBoomObject* Create(Varnel::LevelControl* levelControl, plat::Vector2 boomPos,
                                        void* /*userData*/ = nullptr) {
        auto* d = plat::ReferencePool::Acquire<EntityDataBoomObject>();
        d->LevelControl = levelControl;
        d->Position = {boomPos.x, boomPos.y, 0.0f};
        return d;
    }
    static EntityDataBoomObject* Create(int entityId, const EntityDataUnit& sourceEntityData,
                                        int sourceEntityId, plat::Vector2 startPos, plat::Vector2 targetPos,
                                        float finalAttack, int targetEntityID) {
        return Fill<EntityDataBoomObject>(entityId, sourceEntityData, sourceEntityId, targetEntityID,
                                          startPos, targetPos, finalAttack);
    }
};

}  // namespace Varnel
