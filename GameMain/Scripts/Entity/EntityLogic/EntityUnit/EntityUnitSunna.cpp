/*
 * Runs the fire hero's turn: rolls the skills, plays the matching animation and lets its "attack"
 * event produce the effect. animationName links the two halves, as OnUnitEvent reads it to tell a
 * normal shot, a falling blade and a wave apart. Shots take the completion with them; the shield
 * and the wave have none, so their animation callbacks finish the turn themselves. The shield's
 * burst damage and its animation are separate calls made from outside the attack.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitSunna.h"

#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Skill/DataSkill.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataFallDown.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/Dot.h"
#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonEvent.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOwnerScope.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitSunna);

void EntityUnitSunna::OnInit(void* userData) {
    EntityUnitLogicBase::OnInit(userData);
    fireWave = transform()->Find("FireWave");
}

void EntityUnitSunna::OnShow(void* userData) {
    EntityUnitLogicBase::OnShow(userData);
    fireShiedSpine = SpineUtility::Find(transform(), "FireShiedSpine");
    if (fireShiedSpine) fireShiedSpine->gameObject()->SetActive(false);
    if (fireWave) fireWave->gameObject()->SetActive(false);
    // A reused hero must not keep dodges from an earlier shield.
    dodgeCount = 0;
    SpineUtility::Play(unitSpine, "idle", true);
}

void EntityUnitSunna::UnitMove(plat::Vector2 targetPos, bool isPlayer, bool, Completion onComplete) {
    if (!isPlayer) return;
    RunTo(targetPos, 0.8f, std::move(onComplete));
}

// A successful roll sets the dodges to 2, it does not add to those left, and takes the whole turn.
void EntityUnitSunna::FireShied() {
    isFireShied = Roll(unitData()->FireShiedAppearChance());
    if (isFireShied) {
        dodgeCount = 2;
        animationName = "skill2";
    }
}

void EntityUnitSunna::FireBlade() {
    isFireBlade = Roll(unitData()->FireBladeAppearChance());
    if (isFireBlade) animationName = "skill1";
}

// Rolled after the blade, so when both succeed "skill3" replaces "skill1" and only the wave is
// performed.
void EntityUnitSunna::FireWave() {
    isFireWave = Roll(unitData()->FireWaveAppearChance());
    if (isFireWave) animationName = "skill3";
}

bool EntityUnitSunna::IsSpellMastery() const {
    return Roll(unitData()->SpellMasteryChance());
}

// The shield is rolled first and excludes the others. All rolls happen before the animation
// starts, because its name depends on them.
void EntityUnitSunna::PlayAttackAnim(Completion onComplete, float, float) {
    animationName = "attack";
    StartAction(std::move(onComplete));
    FireShied();
    if (isFireShied) {
        PlayAnimation(
            "skill2",
            [this] {
                if (fireShiedSpine) {
                    fireShiedSpine->gameObject()->SetActive(true);
                    SpineUtility::Play(fireShiedSpine, "paopao", true);
                }
                // No shot will carry the completion, so it is taken and called on the spot once
                // the cast is over.
                HandOver()();
            },
            false);
        return;
    }
    animationName = "attack";
    FireBlade();
    FireWave();
    PlayAnimation(
        animationName,
        [this] {
            // The wave also has no shot to wait for. Calling the completion here marks it as
            // handed over, so EndIfNotHandedOver below does not end the turn twice.
            if (isFireWave) HandOver()();
            PlayAnimation("idle", nullptr, true);
            EndIfNotHandedOver();
        },
        false);
}

void EntityUnitSunna::PlayAnimation(const std::string& name, Completion onComplete, bool loop) {
    if (dataSkill) {
        if (isFireShied) {
            SpineUtility::PlaySound(dataSkill->GetSkillAtkSfx(FIRE_SHIED));
        } else if (isFireBlade) {
            // The wave gets no sound here when it comes alone; OnUnitEvent plays it when the wave
            // is released.
            SpineUtility::PlaySound(dataSkill->GetSkillAtkSfx(FIRE_BLADE));
        } else if (!isFireWave) {
            SpineUtility::PlaySound(heroNormalAtkSfx);
        }
    }
    // When the animation cannot play, the callback is scheduled with no delay, so a missing
    // animation does not hold up the turn.
    if (!SpineUtility::Play(unitSpine, name, loop, onComplete) && onComplete) After(0.0f, onComplete);
}

void EntityUnitSunna::OnUnitEvent(plat::TrackEntry&, const plat::SkeletonEvent& e) {
    if (e.name != "attack" || !unitData()) return;
    float a = BossAttack(unitData()->Attack());
    if (animationName == "attack") {
        // Mastery is rolled per event and for normal shots only: attack 100 with an addition of
        // 0.5 gives 150.
        if (IsSpellMastery()) a *= 1 + unitData()->SpellMasteryDamageAddition();
        CreateBallisticEntity(a, HandOver());
    } else if (animationName == "skill1") {
        CreateSunnaSkill1BallisticEntity(HandOver());
    } else if (animationName == "skill3") {
        if (dataSkill) SpineUtility::PlaySound(dataSkill->GetSkillAtkSfx(FIRE_WAVE));
        if (fireWave) {
            // The wave sweeps across the field; enemies it touches take it through their triggers.
            plat::TweenOwnerScope scope(this);
            // Put back before it is shown, since the last sweep left it at x 14; each sweep goes
            // from 0.5 to 14 in 0.6 s.
            fireWave->SetLocalPosition({0.5f, 0.6f, 0});
            fireWave->gameObject()->SetActive(true);
            plat::Transform* wave = fireWave;
            plat::DOLocalMoveX(wave, 14.0f, 0.6f)->OnComplete([wave] {
                wave->gameObject()->SetActive(false);
            });
        }
    }
}

// Drops the blade on the enemy with the most health, replacing the current target for later code
// too. With no enemy to hit, the completion is called at once so the turn still ends.
void EntityUnitSunna::CreateSunnaSkill1BallisticEntity(Completion onComplete) {
    LevelControl* control = levelControl();
    targetEntity = control ? control->FindHighestHealthEnemy() : nullptr;
    if (!targetEntity || !control) {
        if (onComplete) onComplete();
        return;
    }
    targetEntityId = targetEntity->Id();
    const plat::Vector3 p = targetEntity->transform()->position();
    // The blade's value is the whole factor here, not added to 1: attack 100 with 1.8 gives 180
    // before BossAttack.
    const float d = BossAttack(unitData()->Attack() * unitData()->FireBladeDamageAddition());
    plat::Log::Info("originalAttack: {}", d);
    const int kind = unitData()->Skill1BallisticIdEntityId();
    control->CreateFallDownEntity(kind,
                                  EntityDataFallDown::Create(kind, *m_EntityDataUnit, Id(),
                                                             targetEntity->Id(), {p.x, p.y}, {p.x, p.y}, d),
                                  std::move(onComplete));
}

// Recomputes the burn from the stack count the base call leaves in dotInfo: attack 100 with three
// stacks gives 100 * 0.2 * 3 = 60.
void EntityUnitSunna::AddDotToEnemy(EntityUnitLogicBase* target) {
    EntityUnitLogicBase::AddDotToEnemy(target);
    if (!target || !target->dotInfo) return;
    target->dotInfo->damage =
        BIorF(unitData()->Attack() * 0.2f * static_cast<float>(target->dotInfo->dotCount));
    if (target->dotIcon) target->dotIcon->sprite = SpriteLoadManage::Sprite("AttackDot", "ui_dot_ranshao");
}

// Hits every enemy for the shield's burst. Attack 100 with an addition of 0.5 gives 150 each; with
// no enemies nothing happens.
void EntityUnitSunna::ComputeVolatileFireShieldDamage() {
    BIorF value = BIorF(unitData()->Attack()) * BIorF(1 + unitData()->FireShiedDamageAddition());
    const std::vector<EntityUnitLogicBase*> enemies = EnemySnapshot();
    // A lone enemy is checked for monster type 3, which adds the boss bonus: 150 with 0.2 becomes
    // 180. In a group the bonus is not applied.
    if (enemies.size() == 1) {
        EntityUnitLogicBase* target = targetEntity ? targetEntity : enemies.front();
        auto monster = dataCharacter ? dataCharacter->GetMonsterData(target->unitId) : nullptr;
        if (monster && monster->Type() == 3) value = value * BIorF(1 + unitData()->AttackForBossAddition());
        target->ReceiveMeleeDamage(value, this, nullptr, false);
        return;
    }
    for (EntityUnitLogicBase* enemy : enemies) {
        plat::Log::Info("sunnaAttack: {}", value.f);
        enemy->ReceiveMeleeDamage(value, this, nullptr, false);
    }
}

// Hides the shield once the burst has played, or immediately if it cannot play, so it never stays
// on screen.
void EntityUnitSunna::PlayFireShieldBoom() {
    if (!fireShiedSpine) return;
    plat::SkeletonAnimation* shield = fireShiedSpine;
    if (!SpineUtility::Play(shield, "boom", false, [shield] { shield->gameObject()->SetActive(false); }))
        shield->gameObject()->SetActive(false);
}

}  // namespace Varnel
