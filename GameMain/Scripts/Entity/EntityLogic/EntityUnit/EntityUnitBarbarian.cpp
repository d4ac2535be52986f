/*
 * Runs an axe fighter whose attacks build charges until a rage starts, then spends a set number of
 * rage swings and returns to charging. PlayAttackAnim drives a turn: it fixes the damage before
 * the animation, deals it in the callback, moves the charge or rage state on, then runs back. The
 * bar and axe objects are more than display, since UpdateChargeBar and RemoveRageAxe read their
 * active flags to decide what comes next. OnShow resets the counters and InitUI the bar and axes,
 * so a fresh start needs both.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitBarbarian.h"

#include "GameMain/Scripts/Data/Skill/DataSkill.h"
#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonEvent.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOwnerScope.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitBarbarian);

namespace {
// Gives 0 for a count outside 1 to 4, which also keeps the index inside the table.
float ChargeFactor(int chargeCount) {
    static constexpr float factors[] = {0, 1.06f, 1.2f, 1.3f, 1.45f};
    return chargeCount >= 1 && chargeCount <= 4 ? factors[chargeCount] : 0.0f;
}
void SetActive(plat::Transform* t, bool on) {
    if (t && t->gameObject()->activeSelf() != on) t->gameObject()->SetActive(on);
}
}  // namespace

void EntityUnitBarbarian::OnInit(void* userData) {
    EntityUnitLogicBase::OnInit(userData);
    chargeBar = transform()->Find("ChargeBar");
    rageAxeTransform = transform()->Find("RageAxe");
    rageSpine = SpineUtility::Find(transform(), "RageSpine");
    additionalAttackDot = transform()->Find("Dot");
}

void EntityUnitBarbarian::OnShow(void* userData) {
    EntityUnitLogicBase::OnShow(userData);
    if (!unitData()) return;
    SetActive(chargeBar, true);
    SetActive(rageAxeTransform, false);
    chargeCount = 0;
    isRage = false;
    // A new show gets its own first rage swing.
    hasSetRageAttack = false;
    rageAttackCount = static_cast<int>(unitData()->RageAttackCount());
    if (rageSpine) rageSpine->gameObject()->SetActive(false);
    SetActive(additionalAttackDot, false);
    SpineUtility::Play(unitSpine, "idle", true);
}

void EntityUnitBarbarian::InitUI() {
    if (unitData() && unitData()->IsRageDecreasedCoolDown()) {
        plat::Log::Info("chargeMaxCount: {}", chargeMaxCount);
        // Must precede the calls below, which lay out this many slots. With 4, three attacks light
        // a slot each and the fourth starts the rage.
        chargeMaxCount = 4;
    }
    ResetChargeBar();
    ArrangeCharges();
    InitRageAxeTransforms();
    UpdateUI();
}

// Shows the first chargeMaxCount slots with their mark (child 0) off. UpdateChargeBar counts by
// these marks, so one left on would bring the next rage forward.
void EntityUnitBarbarian::ResetChargeBar() {
    if (!chargeBar) return;
    for (int i = 0; i < chargeBar->childCount(); ++i) SetActive(chargeBar->GetChild(i), false);
    for (int i = 0; i < chargeMaxCount && i < chargeBar->childCount(); ++i) {
        plat::Transform* slot = chargeBar->GetChild(i);
        SetActive(slot, true);
        if (slot->childCount() > 0) SetActive(slot->GetChild(0), false);
    }
}

// Centres the row, 0.2 apart: 4 slots start at (1 - 4) * 0.1 = -0.3 and go on to -0.1, 0.1 and
// 0.3.
void EntityUnitBarbarian::ArrangeCharges() {
    const int n = chargeMaxCount;
    for (int i = 0; chargeBar && i < n && i < chargeBar->childCount(); ++i)
        chargeBar->GetChild(i)->SetLocalPosition({(1 - n) * 0.2f * 0.5f + i * 0.2f, 0, 0});
}

void EntityUnitBarbarian::InitRageAxeTransforms() {
    for (int i = 0; rageAxeTransform && i < rageAxeTransform->childCount(); ++i)
        SetActive(rageAxeTransform->GetChild(i), false);
}

void EntityUnitBarbarian::UpdateUI() {
    SetActive(chargeBar, !isRage);
    SetActive(rageAxeTransform, isRage);
}

void EntityUnitBarbarian::UnitMove(plat::Vector2 targetPos, bool isPlayer, bool isStartBattle,
                                   Completion onComplete) {
    if (!isPlayer) return;
    RunTo(targetPos, isStartBattle ? 0.8f : 0.5f, std::move(onComplete));
}

// Raises one swing per rage; hasSetRageAttack blocks the rest. The addition is a percentage: 50
// turns 100 into 150.
void EntityUnitBarbarian::SetRageAttack(BIorF& attack) {
    if (!isRage || hasSetRageAttack) return;
    attack = attack * BIorF(1 + unitData()->RagePowerAttackAddition() / 100);
    plat::Log::Info("RagePower: {}", attack.f);
    hasSetRageAttack = true;
}

// Replaces the attack; with 0 charges the caller's plain value stays. RagingAxe 0.1, 2 charges and
// a base of 100 give (0.1 + 1.2) * 100 = 130.
void EntityUnitBarbarian::SetChargeAttack(BIorF& attack) {
    const float a = BossAttack(unitData()->Attack());
    if (chargeCount >= 1 && chargeCount <= 4)
        attack = BIorF((unitData()->RagingAxe() + ChargeFactor(chargeCount)) * a);
}

void EntityUnitBarbarian::DisplayAdditionalAttackDot() {
    const bool show = unitData()->IsDoubleDamage() && health.f <= maxHealth.f * 0.5f;
    SetActive(additionalAttackDot, show);
}

// Overwrites animationName, so it has to run after the normal choice of animation.
void EntityUnitBarbarian::CheckDanceOfAxe() {
    isDanceOfAxe = Roll(unitData()->DanceOfAxeChance());
    if (isDanceOfAxe) animationName = "skill_1_1";
}

void EntityUnitBarbarian::PlayAttackAnim(Completion onComplete, float actualDistance, float backPosY) {
    Completion done = BeginAction(std::move(onComplete));
    float contactX = transform()->position().x;
    if (targetEntity && targetEntity->capsule() && capsule()) {
        const plat::Bounds tb = targetEntity->capsule()->bounds();
        // The target's left edge less this unit's full width: centre 5, half-width 0.5 and own
        // half-width 0.4 give 5 - 0.5 - 0.8 = 3.7. Captured now, so the way back does not depend
        // on the target after the hits.
        contactX = tb.center.x - tb.extents.x - 2 * capsule()->bounds().extents.x;
    }
    if (unitSpine && targetEntity && targetEntity->unitSpine) {
        unitSpine->sortingOrder = targetEntity->unitSpine->sortingOrder + 1;
        if (hitSpine) hitSpine->sortingOrder = unitSpine->sortingOrder + 1;
    }
    BIorF attack(BossAttack(unitData()->Attack()));
    if (isRage) {
        SetRageAttack(attack);
    } else {
        SetChargeAttack(attack);
    }
    plat::Log::Info("attack: {}rageCount: {}", attack.f, chargeCount);
    BIorF otherEnemyDamage(attack.f * 0.5f);
    DisplayAdditionalAttackDot();
    animationName = isRage ? "attack_2" : "attack";
    CheckDanceOfAxe();
    if (isDanceOfAxe && dataSkill) SpineUtility::PlaySound(dataSkill->GetSkillAtkSfx(DANCE_OF_AXE));
    plat::Log::Info("animation: {}", animationName);
    PlayActionAnimation(animationName, [this, done, attack, otherEnemyDamage, contactX, actualDistance,
                                        backPosY] {
        // Taken before the damage, so enemies killed by this swing still count in the life steal
        // below.
        const std::vector<EntityUnitLogicBase*> enemies = EnemySnapshot();
        if (isDanceOfAxe) {
            PerformDanceOfAxeAttack(attack, enemies);
        } else {
            PerformNormalAttack(attack, otherEnemyDamage, enemies);
        }
        // The state moves on after the damage, so the swing that starts a rage still hits with its
        // charge value. UpdateRageUI may clear isRage, yet that last rage swing still steals life
        // and adds no charge.
        if (isRage) {
            UpdateRageUI();
            ComputeRageLifeSteal(attack.f + otherEnemyDamage.f * (static_cast<float>(enemies.size()) - 1));
        } else if (!UpdateChargeBar()) {
            isRage = true;
            hasSetRageAttack = false;
            PlayRageAnim();
            UpdateRageAxeTransform();
            ArrangeRageAxes();
            UpdateUI();
        }
        SpineUtility::Play(unitSpine, "run", true);
        // The action ends once the unit is back in place, so done runs here and not after the
        // hits.
        MoveTo({contactX - actualDistance, backPosY}, 0.5f, [this, done] {
            plat::Log::Info("barbarian nearestDistance: {}", nearestDistance);
            SpineUtility::Play(unitSpine, "idle", true);
            done();
        });
    });
}

void EntityUnitBarbarian::PerformNormalAttack(const BIorF& attack, const BIorF& otherEnemyDamage,
                                              const std::vector<EntityUnitLogicBase*>& enemies) {
    // MeleeAttackBonus is a fraction, unlike the percentage in SetRageAttack: 0.2 gives 1.2 times
    // the damage.
    auto mauler = [this](EntityUnitLogicBase* enemy, BIorF value) {
        if (unitData()->IsMeleeMauler() && enemy->isMelee)
            value = value * BIorF(1 + unitData()->MeleeAttackBonus());
        return value;
    };
    if (targetEntity && targetEntity->Available()) {
        BIorF value = mauler(targetEntity, attack);
        targetEntity->ReceiveMeleeDamage(value, this, nullptr, false);
    }
    for (EntityUnitLogicBase* enemy : enemies) {
        if (enemy == targetEntity || !enemy->Available()) continue;
        BIorF value = mauler(enemy, otherEnemyDamage);
        enemy->ReceiveMeleeDamage(value, this, nullptr, false);
    }
}

// Has no main target: the half share and the melee bonus of a normal attack do not apply.
void EntityUnitBarbarian::PerformDanceOfAxeAttack(const BIorF& attack,
                                                  const std::vector<EntityUnitLogicBase*>& enemies) {
    BIorF value(attack.f * unitData()->DanceOfAxeDamage());
    for (EntityUnitLogicBase* enemy : enemies) {
        if (enemy->Available()) enemy->ReceiveMeleeDamage(value, this, nullptr, false);
    }
}

void EntityUnitBarbarian::PlayRageAnim() {
    if (!rageSpine) return;
    rageSpine->gameObject()->SetActive(true);
    SpineUtility::Play(rageSpine, "effect", true);
}

void EntityUnitBarbarian::UpdateRageAxeTransform() {
    for (int i = 0; rageAxeTransform && i < rageAttackCount && i < rageAxeTransform->childCount(); ++i)
        SetActive(rageAxeTransform->GetChild(i), true);
}

// Centred like the charge slots but 0.3 apart: 3 axes sit at -0.3, 0 and 0.3.
void EntityUnitBarbarian::ArrangeRageAxes() {
    const int n = rageAttackCount;
    for (int i = 0; rageAxeTransform && i < n && i < rageAxeTransform->childCount(); ++i)
        rageAxeTransform->GetChild(i)->SetLocalPosition({(1 - n) * 0.3f * 0.5f + i * 0.3f, 0, 0});
}

// Lights the first dark mark and returns true, or returns false when a rage is due. The loop stops
// one short of chargeMaxCount, so the last slot is never lit: the attack that would fill it starts
// the rage instead.
bool EntityUnitBarbarian::UpdateChargeBar() {
    for (int i = 0; chargeBar && i <= chargeMaxCount - 2 && i < chargeBar->childCount(); ++i) {
        plat::Transform* slot = chargeBar->GetChild(i);
        if (slot->childCount() > 0 && !slot->GetChild(0)->gameObject()->activeSelf()) {
            SetActive(slot->GetChild(0), true);
            ++chargeCount;
            return true;
        }
    }
    chargeCount = 0;
    return false;
}

// RemoveRageAxe comes first because it may end the rage, and the switch back to the charge bar
// depends on that.
void EntityUnitBarbarian::UpdateRageUI() {
    RemoveRageAxe();
    ArrangeRageAxes();
    if (isRage) return;
    ResetChargeBar();
    UpdateUI();
    if (rageSpine) {
        rageSpine->state().ClearTracks();
        rageSpine->gameObject()->SetActive(false);
    }
}

// Spends one swing by hiding the highest lit axe. With 2 axes the first call hides index 1; the
// second hides index 0, ends the rage and refills the count for the next.
void EntityUnitBarbarian::RemoveRageAxe() {
    for (int i = rageAttackCount - 1; rageAxeTransform && i >= 0; --i) {
        if (i >= rageAxeTransform->childCount()) continue;
        plat::Transform* axe = rageAxeTransform->GetChild(i);
        if (!axe->gameObject()->activeSelf()) continue;
        SetActive(axe, false);
        if (--rageAttackCount == 0) {
            isRage = false;
            rageAttackCount = static_cast<int>(unitData()->RageAttackCount());
        }
        return;
    }
}

// Works from the planned damage, before defence or evasion, and caps health at MaxHealth. Attack
// 100, share 50 and 3 enemies arrive as 100 + 50 * 2 = 200; a RageLifeSteal of 0.1 then heals 20.
void EntityUnitBarbarian::ComputeRageLifeSteal(float finalDamage) {
    const float heal = unitData()->RageLifeSteal() * finalDamage;
    health.f = std::min(health.f + heal, unitData()->MaxHealth());
    SetHealthPreference();
    CreateAttackText(BIorF(heal), EnumAttackTextType::Heal);
}

void EntityUnitBarbarian::UpdateRageCount(float finalRageCount) {
    EntityUnitLogicBase::UpdateRageCount(finalRageCount);
    rageAttackCount = static_cast<int>(unitData()->RageAttackCount());
    AddRageAxe();
    ArrangeRageAxes();
}

// Lights the first hidden axe, one per call; when all are lit nothing changes.
void EntityUnitBarbarian::AddRageAxe() {
    for (int i = 0; rageAxeTransform && i < rageAxeTransform->childCount(); ++i) {
        if (!rageAxeTransform->GetChild(i)->gameObject()->activeSelf()) {
            SetActive(rageAxeTransform->GetChild(i), true);
            return;
        }
    }
}

// Gives the sound and visible reaction of a hit; the damage comes from the callback in
// PlayAttackAnim.
void EntityUnitBarbarian::OnUnitEvent(plat::TrackEntry&, const plat::SkeletonEvent& e) {
    if (e.name != "attack") return;
    SpineUtility::PlaySound(heroNormalHitSfx);
    plat::TweenOwnerScope scope(this);
    for (EntityUnitLogicBase* enemy : EnemySnapshot()) {
        plat::Transform* t = enemy->transform();
        if (isRage) {
            // Read before the hop, so the second tween brings the enemy back to its starting
            // height.
            const float y = t->position().y;
            auto seq = plat::Tween::Sequence();
            seq->Append(plat::DOMoveY(t, y + 0.45f, 0.1f));
            seq->Append(plat::DOMoveY(t, y, 0.1f));
        } else {
            plat::DOShakePosition(t, 0.4f, {0.06f, 0.06f, 0.06f}, 10, 90, false, true);
        }
        SpineUtility::PlayEffectOnce(enemy->hitSpine);
    }
}

}  // namespace Varnel
