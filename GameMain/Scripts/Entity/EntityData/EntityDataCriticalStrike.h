/*
 * Places a critical-strike flash on the board: Create takes a pooled record and gives it a
 * controller and a position.
 */
#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityData.h"
#include "platform/engine/Vector2.h"

namespace Varnel {

class LevelControl;

// Show-record of a critical-strike flash.
class EntityDataCriticalStrike : public EntityData {
public:
    Varnel::LevelControl* LevelControl = nullptr;

    // The last argument is unnamed and ignored, so data passed there does not reach the record.
    static EntityDataCriticalStrike* Create(Varnel::LevelControl* levelControl, plat::Vector2 criticalPos,
                                            void* /*userData*/ = nullptr) {
        auto* d = plat::ReferencePool::Acquire<EntityDataCriticalStrike>();
        d->LevelControl = levelControl;
        d->Position = {criticalPos.x, criticalPos.y, 0.0f};
        return d;
    }
};

}  // namespace Varnel
