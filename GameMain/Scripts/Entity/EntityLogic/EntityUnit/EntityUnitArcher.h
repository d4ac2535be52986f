#pragma once

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRealTime.h"

namespace Varnel {

// An archer: fires a shot at each "atk" event of its strike.
class EntityUnitArcher : public EntityUnitRealTime {
    PLAT_COMPONENT("Varnel.EntityUnitArcher")
protected:
    void OnAtkEvent() override { CreateBallisticEntity(static_cast<float>(atkEventCount), nullptr); }
};

}  // namespace Varnel
