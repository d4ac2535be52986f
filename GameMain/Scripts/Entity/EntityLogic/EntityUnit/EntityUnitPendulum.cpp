/*
 * Turns the pendulum's body and ages the entries of dicAttackedEntity every frame, on top of the
 * spinner's state machine hooks. Losing reach of the target is what ends the looping strike.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitPendulum.h"

#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "platform/engine/Transform.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitPendulum);

void EntityUnitPendulum::OnShow(void* userData) {
    // Cleared before the base show starts the state machine, so a reused pendulum carries no old
    // timers.
    dicAttackedEntity.clear();
    EntityUnitSpinner::OnShow(userData);
}

void EntityUnitPendulum::UpdateTargetEntity() {
    EntityUnitLogicBase::UpdateTargetEntity();
    if (unitData() && DistanceToTarget() > unitData()->AttackRange()) stateToggles.Strike2Recovery = true;
}

void EntityUnitPendulum::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityUnitLogicBase::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!unitData()) return;
    if (unitPreference) {
        float z = unitPreference->localRotationZ() + unitData()->AttackSpeed() * elapseSeconds * 360;
        const int b = static_cast<int>(z);
        // Whole turns are dropped but the fraction stays: 725.5 gives 725 / 360 = 2, so 5.5
        // remains.
        if (b >= 720) z -= static_cast<float>((b / 360) * 360);
        unitPreference->SetLocalRotationZ(z);
    }
    // A speed of 4 keeps an entry 0.25 s; without a positive speed entries go on the next update.
    const float period = unitData()->AttackSpeed() > 0 ? 1 / unitData()->AttackSpeed() : 0;
    for (auto it = dicAttackedEntity.begin(); it != dicAttackedEntity.end();) {
        it->second += elapseSeconds;
        it = it->second >= period ? dicAttackedEntity.erase(it) : std::next(it);
    }
}

}  // namespace Varnel
