#pragma once

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"

namespace Varnel {

// The reach test of the attack states: the record's range against the distance between hit points.
struct UnitReach {
    static bool InReach(const EntityUnitLogicBase& unit) {
        const float range = unit.unitData() ? unit.unitData()->AttackRange() : 0.0f;
        return range >= unit.DistanceToTarget();
    }
};

}  // namespace Varnel
