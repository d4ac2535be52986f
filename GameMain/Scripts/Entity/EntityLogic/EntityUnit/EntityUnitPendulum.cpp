#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitPendulum.h"

#include <cmath>
#include <map>

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonEvent.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitPendulum);

void EntityUnitPendulum::UpdateTargetEntity() {
    EntityUnitLogicBase::UpdateTargetEntity();
    if (unitData() && DistanceToTarget() > unitData()->AttackRange()) stateToggles.Strike2Recovery = true;
}

void EntityUnitPendulum::PlayMove() {
    PlayBody("move", true, true);
}

void EntityUnitPendulum::PlayAnticipation() {
    if (HasBody("anticipation")) {
        PlayBody("anticipation", false, false);
    } else {
        stateToggles.Anticipation2Strike = true;
    }
}

void EntityUnitPendulum::PlayStrike() {
    PlayBody("atk", true, false);
}

void EntityUnitPendulum::StopStrike() {
    PlayBody("move", true, false);
}

void EntityUnitPendulum::PlayRecovery() {
    stateToggles.Recovery2Prepare = true;
}

void EntityUnitPendulum::OnUnitEvent(plat::TrackEntry&, const plat::SkeletonEvent&) {}

void EntityUnitPendulum::OnUnitAnimationComplete(plat::TrackEntry& trackEntry) {
    if (trackEntry.name() == "anticipation") stateToggles.Anticipation2Strike = true;
    if (trackEntry.name() == "recovery") stateToggles.Recovery2Prepare = true;
}

void EntityUnitPendulum::OnShow(void* userData) {
    dicAttackedEntity.clear();
    EntityUnitRealTime::OnShow(userData);
}

void EntityUnitPendulum::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityUnitLogicBase::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!unitData()) return;
    if (unitPreference) {
        float z = unitPreference->localRotationZ() + unitData()->AttackSpeed() * elapseSeconds * 360;
        const int b = static_cast<int>(z);
        if (b >= 720) z -= static_cast<float>((b / 360) * 360);
        unitPreference->SetLocalRotationZ(z);
    }
    const float period = unitData()->AttackSpeed() > 0 ? 1 / unitData()->AttackSpeed() : 0;
    for (auto it = dicAttackedEntity.begin(); it != dicAttackedEntity.end();) {
        it->second += elapseSeconds;
        it = it->second >= period ? dicAttackedEntity.erase(it) : std::next(it);
    }
}

}  // namespace Varnel
