/*
 * Runs an archer's attack from the dice to the arrows. PlayAttackAnim rolls isPowerShot and
 * isRainOfArrows, which choose the animation; the "attack" event later reads the same flags to
 * scale the damage and launch the batch, so the rolls must come before the animation starts. A
 * split shot then borrows targetEntity for one extra arrow and puts it back.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitWoodie.h"

#include <cmath>
#include <limits>

#include "GameMain/Scripts/Data/Skill/DataSkill.h"
#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonEvent.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitWoodie);

void EntityUnitWoodie::OnShow(void* userData) {
    EntityUnitLogicBase::OnShow(userData);
    SpineUtility::Play(unitSpine, "idle", true);
}

void EntityUnitWoodie::UnitMove(plat::Vector2 targetPos, bool isPlayer, bool, Completion onComplete) {
    if (!isPlayer) return;
    RunTo(targetPos, 0.8f, std::move(onComplete));
}

void EntityUnitWoodie::ComputePowerShotAttack() {
    isPowerShot = Roll(unitData()->PowerShotChance());
}

void EntityUnitWoodie::ComputeRainOfArrowsAttack() {
    isRainOfArrows = Roll(unitData()->RainOfArrowsChance());
}

void EntityUnitWoodie::PlayAttackAnim(Completion onComplete, float, float) {
    StartAction(std::move(onComplete));
    ComputePowerShotAttack();
    ComputeRainOfArrowsAttack();
    std::string name = "attack";
    if (isPowerShot) {
        if (dataSkill) SpineUtility::PlaySound(dataSkill->GetSkillAtkSfx(POWER_SHOT));
        name = "skill2";
    } else if (isRainOfArrows) {
        if (dataSkill) SpineUtility::PlaySound(dataSkill->GetSkillAtkSfx(RAIN_OF_ARROWS));
        name = "skill3";
    }
    PlayActionAnimation(name, [this] {
        SpineUtility::Play(unitSpine, "idle", true);
        // Once the event has handed the completion to the arrows, this must not end the action
        // again; it covers an animation that finished without launching any.
        EndIfNotHandedOver();
    });
}

void EntityUnitWoodie::OnUnitEvent(plat::TrackEntry&, const plat::SkeletonEvent& e) {
    if (!unitData()) return;
    float x = BossAttack(unitData()->Attack());
    if (e.name != "attack") return;
    if (isRainOfArrows) {
        x *= unitData()->RainOfArrowsDamage();
    } else if (isPowerShot) {
        x *= unitData()->PowerShotDamage();
    }
    // The completion travels with this batch. The split arrow below gets nullptr, so it cannot
    // complete the same action a second time.
    CreateBallisticEntity(x, HandOver());
    // x already holds the power shot factor here: 300 with an addition of 0.75 sends the extra
    // arrow off with 225.
    if (!isRainOfArrows && unitData()->IsSplitShot())
        CreateSplitShotBallisticEntity(x * unitData()->SplitShotDamageAddition(), nullptr);
}

void EntityUnitWoodie::CreateSplitShotBallisticEntity(float attack, Completion onCompleted) {
    EntityUnitLogicBase* firstTarget = targetEntity;
    const int firstTargetId = targetEntityId;
    // Null when no second enemy is found; the arrow then flies to the fallback point, which is
    // worked out from the saved first target.
    targetEntity = FindTheSecondNearestEnemy();
    const plat::Vector3 fallback = ComputeSplitShotBallisticTargetPos(firstTarget);
    const plat::Vector3 point = targetEntity ? targetEntity->HitPointPosition() : fallback;
    const plat::Vector3 own = transform()->position();
    CreateSingleBallisticEntity(ComputeBallisticStartPos(), point,
                                plat::Vector2::Distance({own.x, own.y}, {point.x, point.y}), attack,
                                std::move(onCompleted));
    // The rest of the main batch still flies at the first target.
    targetEntity = firstTarget;
    targetEntityId = firstTargetId;
}

// One pass keeps the two best distances. For 5, 3, 4 the 5 leads, the 3 pushes it down to second,
// and the 4 replaces the 5. An enemy exactly as far away as the nearest is not taken as second,
// and a lone enemy gives null.
EntityUnitLogicBase* EntityUnitWoodie::FindTheSecondNearestEnemy() const {
    LevelControl* control = levelControl();
    if (!control) return nullptr;
    EntityUnitLogicBase *nearest = nullptr, *second = nullptr;
    float dNear = std::numeric_limits<float>::max(), dSecond = std::numeric_limits<float>::max();
    const plat::Vector3 own = transform()->position();
    for (auto& [id, enemy] : control->battlingData().enemyUnitsDic) {
        if (!enemy) continue;
        const plat::Vector3 p = enemy->transform()->position();
        const float d = std::sqrt((p.x - own.x) * (p.x - own.x) + (p.y - own.y) * (p.y - own.y) +
                                  (p.z - own.z) * (p.z - own.z));
        if (d < dNear) {
            // The old nearest has to move down before it is overwritten, or it would be lost as a
            // candidate for second.
            second = nearest;
            dSecond = dNear;
            nearest = enemy;
            dNear = d;
        } else if (d < dSecond && d != dNear) {
            second = enemy;
            dSecond = d;
        }
    }
    return second;
}

// Turns the line to the first target by 15 degrees (0.2617994 radians) in the x-y plane and keeps
// its length: from (0, 0) a target at (10, 0) gives about (9.66, 2.59). Without a target it
// assumes a point 10 units to the right.
plat::Vector3 EntityUnitWoodie::ComputeSplitShotBallisticTargetPos(
    const EntityUnitLogicBase* firstTarget) const {
    const plat::Vector3 o = transform()->position();
    const plat::Vector3 p = firstTarget ? firstTarget->HitPointPosition() : o + plat::Vector3{10, 0, 0};
    plat::Vector3 v = p - o;
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A target at the unit's own position has no direction; the zero vector avoids a division by
    // zero and makes the result o itself.
    v = len > 1e-5f ? plat::Vector3{v.x / len, v.y / len, v.z / len} : plat::Vector3{0, 0, 0};
    // A higher target turns the line clockwise, a level or lower one counterclockwise.
    const float angle = p.y > o.y ? -0.2617994f : 0.2617994f;
    const float c = std::cos(angle), s = std::sin(angle);
    const plat::Vector3 r{v.x * c - v.y * s, v.x * s + v.y * c, v.z};
    return o + r * len;
}

}  // namespace Varnel
