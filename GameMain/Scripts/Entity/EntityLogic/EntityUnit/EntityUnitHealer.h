#pragma once

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRealTime.h"

namespace Varnel {

// A healer: keeps its current target and counts its strikes.
class EntityUnitHealer : public EntityUnitRealTime {
    PLAT_COMPONENT("Varnel.EntityUnitHealer")
public:
    void UpdateTargetEntity() override { targetEntityId = targetEntity ? targetEntity->Id() : -1; }
    void HealTarget() {}
};

}  // namespace Varnel
