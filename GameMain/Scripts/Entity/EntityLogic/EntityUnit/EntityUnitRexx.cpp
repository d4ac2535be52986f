/*
 * Runs the shield hero's attack and shows or hides its shield. The "attack" event fires the batch
 * and hands it the completion, while the end of the animation closes the attack only if no event
 * did so. Damage bonuses are read from the unit data at the moment of the event.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRexx.h"

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "platform/engine/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonEvent.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitRexx);

void EntityUnitRexx::OnInit(void* userData) {
    EntityUnitLogicBase::OnInit(userData);
    shieldSpine = SpineUtility::Find(transform(), "ShieldSpine");
}

void EntityUnitRexx::OnShow(void* userData) {
    EntityUnitLogicBase::OnShow(userData);
    if (shieldSpine) shieldSpine->gameObject()->SetActive(false);
    SpineUtility::Play(unitSpine, "idle", true);
}

// Only the player side runs; otherwise onComplete is not called.
void EntityUnitRexx::UnitMove(plat::Vector2 targetPos, bool isPlayer, bool, Completion onComplete) {
    if (!isPlayer) return;
    RunTo(targetPos, 0.8f, std::move(onComplete));
}

void EntityUnitRexx::PlayAttackAnim(Completion onComplete, float, float) {
    StartAction(std::move(onComplete));
    SpineUtility::PlaySound(heroNormalAtkSfx);
    PlayActionAnimation("attack_L", [this] {
        SpineUtility::Play(unitSpine, "idle", true);
        EndIfNotHandedOver();
    });
}

void EntityUnitRexx::OnUnitEvent(plat::TrackEntry&, const plat::SkeletonEvent& e) {
    if (e.name != "attack" || !unitData()) return;
    // The two bonuses combine differently: the first is added to 1, the second is the whole
    // factor. With 100 after BossAttack, 1.5 and 2.5 give 100 * 2.5 * 2.5 = 625.
    float a = BossAttack(unitData()->Attack());
    if (unitData()->CallOfBeastDamageAddition() > 0) a *= 1 + unitData()->CallOfBeastDamageAddition();
    if (unitData()->WildRoarDamageAddition() > 0) a *= unitData()->WildRoarDamageAddition();
    CreateBallisticEntity(a, HandOver());
}

void EntityUnitRexx::PlayShiedAnim() {
    if (!shieldSpine) return;
    shieldSpine->gameObject()->SetActive(true);
    SpineUtility::Play(shieldSpine, "effect", true);
}

void EntityUnitRexx::StopShieldAnim() {
    if (shieldSpine) shieldSpine->gameObject()->SetActive(false);
}

// The object's active flag is the shield's only state here, so a missing spine reads as not
// showing.
bool EntityUnitRexx::IsShieldShowing() const {
    return shieldSpine && shieldSpine->gameObject()->activeSelf();
}

}  // namespace Varnel
