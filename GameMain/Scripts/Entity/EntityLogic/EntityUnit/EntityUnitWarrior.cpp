#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitWarrior.h"

#include <cmath>

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonEvent.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitWarrior);

void EntityUnitWarrior::PlayMove() {
    PlayBody("move", true, false);
}

void EntityUnitWarrior::PlayAnticipation() {
    EntityUnitLogicBase::PlayAnticipation();
    if (unitData() && unitData()->AttackSpeed() > 0) strikeDuration = 1 / unitData()->AttackSpeed();
    if (HasBody("anticipation")) {
        PlayBody("anticipation", false, true);
    } else {
        stateToggles.Anticipation2Strike = true;
    }
}

void EntityUnitWarrior::PlayStrike() {
    PlayBody("atk", false, true);
    SpineUtility::PlaySound(unitData() ? unitData()->FireSoundId() : 0);
}

void EntityUnitWarrior::StopStrike() {
    PlayBody("move", true, false);
}

void EntityUnitWarrior::PlayRecovery() {
    if (HasBody("recovery")) PlayBody("recovery", false, true);
}

void EntityUnitWarrior::OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) {
    if (trackEntry.name() != "atk" || e.name != "atk") return;
    ++atkEventCount;
    StrikeTargetEntity();
}

void EntityUnitWarrior::StrikeTargetEntity() {
    if (!targetEntity || targetEntity->Id() != targetEntityId || !unitData()) return;
    BIorF value = damage;
    const int r = plat::Random::Global().Range(1, 10001);
    // A critical hit is a stronger hit, not a kill.
    const bool crit = unitData()->CriticalChance() * 100 >= static_cast<float>(r);
    if (crit) value = value * BIorF(2.0f) * BIorF(unitData()->CriticalFactor());
    SpineUtility::PlaySound(unitData()->HitSoundID());
    targetEntity->ReceiveDamage(value, false, 0, this);
    ++atkEventCount;
}

}  // namespace Varnel
