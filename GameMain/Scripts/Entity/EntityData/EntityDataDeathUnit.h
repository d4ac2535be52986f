/*
 * Supplies the death effect with a controller and a place, and holds no link to the unit that
 * died.
 */
#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityData.h"
#include "platform/engine/Vector2.h"

namespace Varnel {

class LevelControl;

// Show-record of the death effect.
class EntityDataDeathUnit : public EntityData {
public:
    Varnel::LevelControl* LevelControl = nullptr;

    // The position is copied, so the effect stays put whatever becomes of the unit.
    static EntityDataDeathUnit* Create(Varnel::LevelControl* levelControl, plat::Vector2 deathPos,
                                       void* /*userData*/ = nullptr) {
        auto* d = plat::ReferencePool::Acquire<EntityDataDeathUnit>();
        d->LevelControl = levelControl;
        d->Position = {deathPos.x, deathPos.y, 0.0f};
        return d;
    }
};

}  // namespace Varnel
