#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityData.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/engine/Vector2.h"

namespace Varnel {

class LevelControl;

// Show-record of a travelling flame: where it starts; the damage is carried but not dealt.
class EntityDataInferno : public EntityData {
public:
    Varnel::LevelControl* LevelControl = nullptr;
    plat::Vector2 BasePos;
    BIorF Damage;

    static EntityDataInferno* Create(Varnel::LevelControl* levelControl, plat::Vector2 basePos, BIorF damage,
                                     void* /*userData*/ = nullptr) {
        auto* d = plat::ReferencePool::Acquire<EntityDataInferno>();
        d->LevelControl = levelControl;
        d->BasePos = basePos;
        d->Damage = damage;
        return d;
    }
};

}  // namespace Varnel
