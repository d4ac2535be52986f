/*
 * Adds two things to a spinner unit: its strike ends when the target is out of reach, and a shadow
 * turns at its attack speed.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitBlade.h"

#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "platform/engine/Transform.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitBlade);

void EntityUnitBlade::OnInit(void* userData) {
    EntityUnitLogicBase::OnInit(userData);
    atkShadow = transform()->Find("atk_shadow");
}

void EntityUnitBlade::UpdateTargetEntity() {
    EntityUnitLogicBase::UpdateTargetEntity();
    // The 0.01 margin ends the strike at the very edge of the reach: range 2 and distance 2 give 2
    // < 2.01.
    if (unitData() && unitData()->AttackRange() < DistanceToTarget() + 0.01f)
        stateToggles.Strike2Recovery = true;
}

void EntityUnitBlade::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityUnitLogicBase::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!atkShadow || !unitData()) return;
    // Attack speed counts turns per second: 1.5 over 0.1 seconds is 54 degrees.
    const float z = atkShadow->localRotationZ() - unitData()->AttackSpeed() * elapseSeconds * 360;
    const int b = static_cast<int>(z);
    atkShadow->SetLocalRotationZ(b < -719 || b > 719 ? static_cast<float>((b / 360) % 360) : z);
}

}  // namespace Varnel
