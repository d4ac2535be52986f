#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityData.h"
#include "platform/engine/Vector2.h"

namespace Varnel {

class LevelControl;

// Show-record of a meteor (no logic reads it).
class EntityDataMeteor : public EntityData {
public:
    plat::Vector2 StartPos;
    Varnel::LevelControl* LevelControl = nullptr;

    static EntityDataMeteor* Create(Varnel::LevelControl* levelControl, void* /*userData*/ = nullptr) {
        auto* d = plat::ReferencePool::Acquire<EntityDataMeteor>();
        d->LevelControl = levelControl;
        return d;
    }
};

}  // namespace Varnel
