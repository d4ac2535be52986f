/*
 * A strike runs in two parts: PlayStrike starts it with the fire sound, and StrikeTargetEntity,
 * run from the attack event, rolls for a critical and deals the damage.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitWarrior.h"

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "platform/core/Random.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitWarrior);

void EntityUnitWarrior::PlayStrike() {
    EntityUnitRealTime::PlayStrike();
    SpineUtility::PlaySound(unitData() ? unitData()->FireSoundId() : 0);
}

void EntityUnitWarrior::StopStrike() {
    PlayBody("move", true, false);
}

void EntityUnitWarrior::StrikeTargetEntity() {
    // An entity whose id no longer equals the one aimed at is not hit.
    if (!targetEntity || targetEntity->Id() != targetEntityId || !unitData()) return;
    BIorF value = damage;
    const int r = plat::Random::Global().Range(1, 10001);
    // A critical hit is a stronger hit, not a kill.
    const bool crit = unitData()->CriticalChance() * 100 >= static_cast<float>(r);
    // With damage 10 and a factor of 1.5, a critical deals 10 * 2 * 1.5 = 30.
    if (crit) value = value * BIorF(2.0f) * BIorF(unitData()->CriticalFactor());
    SpineUtility::PlaySound(unitData()->HitSoundID());
    targetEntity->ReceiveDamage(value, false, 0, this);
    ++atkEventCount;
}

}  // namespace Varnel
