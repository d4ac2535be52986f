/*
 * A close-range attack runs on two separate signals from one animation: its "attack" event deals
 * the hit, while its end starts the run back. The action's completion waits for arrival, so an
 * animation without that event still finishes the action, but deals no damage.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitMelee.h"

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/skeleton/SkeletonEvent.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitMelee);

void EntityUnitMelee::OnShow(void* userData) {
    EntityUnitLogicBase::OnShow(userData);
    SpineUtility::Play(unitSpine, "idle", true);
}

void EntityUnitMelee::UnitMove(plat::Vector2 targetPos, bool isPlayer, bool isStartBattle,
                               Completion onComplete) {
    if (isPlayer) return;
    RunTo(targetPos, isStartBattle ? 0.8f : 0.5f, std::move(onComplete));
}

void EntityUnitMelee::PlayAttackAnim(Completion onComplete, float backDistance, float backPosY) {
    Completion done = BeginAction(std::move(onComplete));
    float contactX = transform()->position().x;
    // The return distance counts from the contact point: the target's right edge plus this unit's
    // full width. Target centre 1, half-width 0.5 and own half-width 0.4 give 1 + 0.5 + 0.8 = 2.3.
    // Without both capsules, the current x serves.
    if (targetEntity && targetEntity->capsule() && capsule()) {
        const plat::Bounds tb = targetEntity->capsule()->bounds();
        contactX = tb.center.x + tb.extents.x + 2 * capsule()->bounds().extents.x;
    }
    SpineUtility::PlaySound(monsterNormalAtkSfx);
    PlayActionAnimation("attack", [this, done, contactX, backDistance, backPosY] {
        SpineUtility::Play(unitSpine, "run", true);
        MoveTo({contactX + backDistance, backPosY}, 0.5f, [this, done] {
            SpineUtility::Play(unitSpine, "idle", true);
            done();
        });
    });
}

void EntityUnitMelee::OnUnitEvent(plat::TrackEntry&, const plat::SkeletonEvent& e) {
    if (e.name != "attack") return;
    SpineUtility::PlaySound(monsterNormalHitSfx);
    // The target is checked again here because it may have gone since the attack began.
    if (!targetEntity || !targetEntity->Available() || !unitData()) return;
    targetEntity->PlayHitAnim();
    SpineUtility::PlayEffectOnce(targetEntity->hitSpine);
    BIorF value(unitData()->Attack());
    targetEntity->ReceiveMeleeDamage(value, this, nullptr, false);
}

}  // namespace Varnel
