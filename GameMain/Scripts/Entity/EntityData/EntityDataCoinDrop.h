/*
 * Records where a coin drop appears and how much it is worth, along with the controller it belongs
 * to.
 */
#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityData.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/engine/Vector2.h"

namespace Varnel {

class LevelControl;

// Show-record of a coin drop with its amount.
class EntityDataCoinDrop : public EntityData {
public:
    Varnel::LevelControl* LevelControl = nullptr;
    BIorF ExtraCoinNum;

    static EntityDataCoinDrop* Create(Varnel::LevelControl* levelControl, plat::Vector2 deathPos,
                                      BIorF extraCoinNum, void* /*userData*/ = nullptr) {
        auto* d = plat::ReferencePool::Acquire<EntityDataCoinDrop>();
        d->LevelControl = levelControl;
        // The death position is flat, so z is set to 0: (4, 1) becomes (4, 1, 0).
        d->Position = {deathPos.x, deathPos.y, 0.0f};
        d->ExtraCoinNum = extraCoinNum;
        return d;
    }
};

}  // namespace Varnel
