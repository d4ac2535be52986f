/*
 * Describes a knock-back puff by place and turn, so the caller works out the direction beforehand.
 */
#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityData.h"
#include "platform/engine/Vector2.h"

namespace Varnel {

class LevelControl;

// Show-record of a knock-back puff, turned as given.
class EntityDataKnockBackUnit : public EntityData {
public:
    Varnel::LevelControl* LevelControl = nullptr;

    static EntityDataKnockBackUnit* Create(Varnel::LevelControl* levelControl, plat::Vector2 pos,
                                           float rotationZ, void* /*userData*/ = nullptr) {
        auto* d = plat::ReferencePool::Acquire<EntityDataKnockBackUnit>();
        d->LevelControl = levelControl;
        // The angle is stored as given, with no wrapping or clamping: 370 stays 370.
        d->RotationZ = rotationZ;
        d->Position = {pos.x, pos.y, 0.0f};
        return d;
    }
};

}  // namespace Varnel
