/*
 * Binds the attack state machine to the entity's life and supplies its default animation hooks.
 * The machine calls for a wind-up, strike and recovery; the hooks play body animations and set
 * toggles where no animation exists to wait for. Strikes act through "atk" events, which
 * OnUnitEvent counts before calling OnAtkEvent.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRealTime.h"

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "platform/engine/GameObject.h"
#include "platform/skeleton/SkeletonEvent.h"

namespace Varnel {

void EntityUnitRealTime::OnShow(void* userData) {
    EntityUnitLogicBase::OnShow(userData);
    // Without unit data no machine is created.
    if (!unitData()) return;
    if (ActivateAtShow()) gameObject()->SetActive(true);
    CreateFsm();
}

void EntityUnitRealTime::OnHide(bool isShutdown, void* userData) {
    EntityUnitLogicBase::OnHide(isShutdown, userData);
    DestroyFsm();
}

void EntityUnitRealTime::PlayBody(const std::string& name, bool loop, bool scaled) {
    plat::TrackEntryHandle entry = SpineUtility::Play(unitSpine, name, loop);
    // An attack speed of 3 over a base of 2 plays at 1.5; a base of zero leaves the speed alone,
    // avoiding the division.
    if (entry && scaled && unitData() && unitData()->BaseAttackSpeed() > 0)
        entry->SetTimeScale(unitData()->AttackSpeed() / unitData()->BaseAttackSpeed());
}

bool EntityUnitRealTime::HasBody(const std::string& name) const {
    return SpineUtility::HasAnimation(unitSpine, name);
}

void EntityUnitRealTime::PlayMove() {
    PlayBody("move", true, false);
}

void EntityUnitRealTime::PlayAnticipation() {
    EntityUnitLogicBase::PlayAnticipation();
    if (unitData() && unitData()->AttackSpeed() > 0) strikeDuration = 1 / unitData()->AttackSpeed();
    if (HasBody("anticipation")) {
        PlayBody("anticipation", false, true);
    } else {
        // With no wind-up to play, the toggle is set at once so the machine can go on to the
        // strike.
        stateToggles.Anticipation2Strike = true;
    }
}

void EntityUnitRealTime::PlayStrike() {
    PlayBody("atk", false, true);
}

void EntityUnitRealTime::StopStrike() {
    PlayBody("move", true, false);
}

void EntityUnitRealTime::PlayRecovery() {
    if (HasBody("recovery")) PlayBody("recovery", false, true);
}

void EntityUnitRealTime::OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) {
    // Both names must match, so an "atk" event on another animation is not counted.
    if (trackEntry.name() != "atk" || e.name != "atk") return;
    ++atkEventCount;
    OnAtkEvent();
}

}  // namespace Varnel
