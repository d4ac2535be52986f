/*
 * Holds the common part of several projectile records and the one routine that fills it. Derived
 * classes expose their own Create with a fitting argument order and forward to Fill, so a new
 * shared field has to be set in one place.
 */
#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityData.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataUnit.h"
#include "platform/engine/Vector2.h"

namespace Varnel {

class BattlingUnit;
class EntityLogicEx;

// The fields the up shot, the falling blow and the bomb records share, filled from the shooter's record.
class EntityDataProjectile : public EntityData {
public:
    int EntityId = 0;
    BattlingUnit* SourceUnitData = nullptr;
    int SourceEntityId = 0;
    bool IsEnemy = false;
    EntityLogicEx* TargetEntity = nullptr;
    int TargetEntityId = -1;
    plat::Vector2 TargetPos;
    float FinalAttack = 0.0f;
    Varnel::LevelControl* LevelControl = nullptr;

protected:
    // T must derive from this class, as the fields are written through a T pointer. The pool is
    // asked for the concrete type, so the derived Create returns it without a cast.
    template <class T>
    static T* Fill(int entityId, const EntityDataUnit& source, int sourceEntityId, int targetEntityId,
                   plat::Vector2 startPos, plat::Vector2 targetPos, float finalAttack) {
        auto* d = plat::ReferencePool::Acquire<T>();
        d->EntityId = entityId;
        d->SourceEntityId = sourceEntityId;
        d->TargetEntityId = targetEntityId;
        d->TargetPos = targetPos;
        d->FinalAttack = finalAttack;
        d->Position = {startPos.x, startPos.y, 0.0f};
        d->SourceUnitData = source.UnitData;
        d->LevelControl = source.LevelControl;
        d->IsEnemy = source.IsEnemy;
        return d;
    }
};

}  // namespace Varnel
