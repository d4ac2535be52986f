#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitBlade.h"

#include <cmath>

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonEvent.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitBlade);

void EntityUnitBlade::UpdateTargetEntity() {
    EntityUnitLogicBase::UpdateTargetEntity();
    if (unitData() && unitData()->AttackRange() < DistanceToTarget() + 0.01f)
        stateToggles.Strike2Recovery = true;
}

void EntityUnitBlade::PlayMove() {
    PlayBody("move", true, true);
}

void EntityUnitBlade::PlayAnticipation() {
    if (HasBody("anticipation")) {
        PlayBody("anticipation", false, false);
    } else {
        stateToggles.Anticipation2Strike = true;
    }
}

void EntityUnitBlade::PlayStrike() {
    PlayBody("atk", true, true);
}

void EntityUnitBlade::StopStrike() {
    PlayBody("move", true, false);
}

void EntityUnitBlade::PlayRecovery() {
    stateToggles.Recovery2Prepare = true;
}

void EntityUnitBlade::OnUnitEvent(plat::TrackEntry&, const plat::SkeletonEvent&) {}

void EntityUnitBlade::OnUnitAnimationComplete(plat::TrackEntry& trackEntry) {
    if (trackEntry.name() == "anticipation") stateToggles.Anticipation2Strike = true;
    if (trackEntry.name() == "recovery") stateToggles.Recovery2Prepare = true;
}

void EntityUnitBlade::OnInit(void* userData) {
    EntityUnitLogicBase::OnInit(userData);
    atkShadow = transform()->Find("atk_shadow");
}

void EntityUnitBlade::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityUnitLogicBase::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!atkShadow || !unitData()) return;
    const float z = atkShadow->localRotationZ() - unitData()->AttackSpeed() * elapseSeconds * 360;
    const int b = static_cast<int>(z);
    atkShadow->SetLocalRotationZ(b < -719 || b > 719 ? static_cast<float>((b / 360) % 360) : z);
}

}  // namespace Varnel
