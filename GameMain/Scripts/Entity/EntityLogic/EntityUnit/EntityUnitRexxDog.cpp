/*
 * Plays the beast's turn as a chain of callbacks: a roll for call of beast, the run to the target,
 * a roll for wild roar, the bite, the run back and the completion. Damage is not dealt by the
 * chain but by the "attack" event inside the bite or roar animation. Both skills store their
 * bonuses in the unit data, which the beast shares with its owner, so they can raise the owner's
 * attack too. The completion is copied from step to step and each branch has to pass it on, or the
 * turn never ends.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRexxDog.h"

#include "GameMain/Scripts/Data/Skill/DataSkill.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/Dot.h"
#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/BattlingPet.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonEvent.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitRexxDog);

void EntityUnitRexxDog::OnInit(void* userData) {
    EntityUnitLogicBase::OnInit(userData);
    shieldSpine = SpineUtility::Find(transform(), "ShieldSpine");
    callOfBeastSpine = SpineUtility::Find(transform(), "CallOfBeastSpine");
}

void EntityUnitRexxDog::OnShow(void* userData) {
    EntityUnitLogicBase::OnShow(userData);
    if (!unitData()) return;
    if (shieldSpine) shieldSpine->gameObject()->SetActive(false);
    if (callOfBeastSpine) callOfBeastSpine->gameObject()->SetActive(false);
    // The beast's health derives from the shared unit data, 100 becoming 600, and is written to
    // both the pet data and this entity's own fields so that the two agree.
    const float m = unitData()->MaxHealth() * 6;
    const float a = unitData()->Attack();
    plat::Log::Info("maxHealth: {} attack: {}", m, a);
    if (BattlingPet* pet = GetPetData()) {
        pet->SetMaxHealth(m);
        pet->SetAttack(a);
        pet->SetDefense(0);
    }
    maxHealth = BIorF(m);
    health = BIorF(m);
    defense = BIorF(0.0f);
    SetHealthPreference();
    SetDefense();
    attackDistance = 200;
    SpineUtility::Play(unitSpine, "idle", true);
}

// The owner is the other player unit holding the same unit data. The beast matches that test as
// well, hence the check against this.
CombatUnit* EntityUnitRexxDog::GetPetOwner() const {
    LevelControl* control = levelControl();
    if (!control) return nullptr;
    for (auto& [id, unit] : control->battlingData().playerUnitsDic) {
        if (unit && unit != this && unit->unitData() == unitData()) return unit;
    }
    return nullptr;
}

void EntityUnitRexxDog::UnitMove(plat::Vector2 targetPos, bool isPlayer, bool isStartBattle,
                                 Completion onComplete) {
    if (!isPlayer) return;
    // The run takes 0.8 at the start of a battle and 0.5 otherwise.
    RunTo(targetPos, isStartBattle ? 0.8f : 0.5f, std::move(onComplete));
}

bool EntityUnitRexxDog::IsCallOfBeast() const {
    return Roll(unitData()->CallOfBeastChance());
}

bool EntityUnitRexxDog::IsWildRoar() const {
    return Roll(unitData()->WildRoarChance());
}

void EntityUnitRexxDog::PlayAttackAnim(Completion onComplete, float backDistance, float backPosY) {
    // Unlike the heroes' attacks, nothing is handed to a shot: done travels through the callbacks
    // and is called after the run home.
    Completion done = BeginAction(std::move(onComplete));
    isCallOfBeast = IsCallOfBeast();
    if (!isCallOfBeast) {
        PerformAttackAnim(done, backDistance, backPosY);
        return;
    }
    // An addition, not a factor: readers multiply by 1 + 1.5 = 2.5. It is set before the bite, so
    // this turn's damage already includes it.
    unitData()->SetCallOfBeastDamageAddition(1.5f);
    if (LevelControl* control = levelControl()) control->battlingData().turnCount = 0;
    if (dataSkill) SpineUtility::PlaySound(dataSkill->GetSkillAtkSfx(CALL_OF_BEAST));
    PlayActionAnimation("skill2", [this, done, backDistance, backPosY] {
        if (!callOfBeastSpine) {
            PerformAttackAnim(done, backDistance, backPosY);
            return;
        }
        callOfBeastSpine->gameObject()->SetActive(true);
        auto next = [this, done, backDistance, backPosY] {
            callOfBeastSpine->gameObject()->SetActive(false);
            PerformAttackAnim(done, backDistance, backPosY);
        };
        // If the effect cannot play, its end callback will not come, so next is called directly to
        // keep the turn moving.
        if (!SpineUtility::Play(callOfBeastSpine, "effect", false, next)) next();
    });
}

// Second half of the turn, entered with or without call of beast. It runs up, bites or roars,
// returns and then calls onComplete.
void EntityUnitRexxDog::PerformAttackAnim(Completion onComplete, float, float backPosY) {
    plat::Vector2 approach{transform()->position().x, transform()->position().y};
    if (targetEntity && targetEntity->capsule() && capsule()) {
        const plat::Bounds tb = targetEntity->capsule()->bounds();
        // Stops overlapping the target's right edge by 1.3 of the beast's own widths. A target
        // centred at 10 with half width 1 and a beast of half width 0.5 give 10 + 1 - 1.3 = 9.7.
        // Without a target or colliders the beast stays where it is.
        approach = {tb.center.x + tb.extents.x - 2 * 1.3f * capsule()->bounds().extents.x,
                    targetEntity->transform()->position().y};
    }
    // Taken before the run, since the position has changed by the time the callbacks need it. Only
    // x is used for the return; y comes from backPosY.
    const plat::Vector3 home = transform()->position();
    SpineUtility::Play(unitSpine, "run", true);
    MoveTo(approach, 0.8f, [this, onComplete, home, backPosY] {
        isWildRoar = IsWildRoar();
        if (isWildRoar) {
            plat::Log::Info("IsWildRoar: {}", isWildRoar);
            // Stored before the animation starts because its "attack" event reads it. This one is
            // the whole factor, so damage becomes 2.5 times as large.
            unitData()->SetWildRoarDamageAddition(2.5f);
        }
        std::string name = "attack";
        if (isWildRoar) {
            plat::Log::Info("isWildRoar: {}", isWildRoar);
            if (LevelControl* control = levelControl()) control->battlingData().turnCount = 0;
            if (dataSkill) SpineUtility::PlaySound(dataSkill->GetSkillAtkSfx(REXX_WILD_ROAR));
            name = "skill3";
        } else {
            SpineUtility::PlaySound(BiteSound);
        }
        PlayActionAnimation(name, [this, onComplete, home, backPosY] {
            SpineUtility::Play(unitSpine, "run", true);
            MoveTo({home.x, backPosY}, 0.8f, [this, onComplete] {
                SpineUtility::Play(unitSpine, "idle", true);
                onComplete();
            });
        });
    });
}

// Deals the bite: the full value to the target, a fifth of the plain attack to the others. With
// attack 100 and bonuses 1.5 and 2.5, the target takes 100 * 2.5 * 2.5 = 625 and each other enemy
// 20, as the bonuses do not reach them.
void EntityUnitRexxDog::OnUnitEvent(plat::TrackEntry&, const plat::SkeletonEvent& e) {
    if (e.name != "attack" || !unitData()) return;
    BattlingPet* pet = GetPetData();
    const float petAttack = pet ? pet->Attack() : unitData()->Attack();
    BIorF value(petAttack);
    plat::Log::Info("dogAttack: {}", petAttack);
    if (unitData()->CallOfBeastDamageAddition() > 0)
        value = value * BIorF(1 + unitData()->CallOfBeastDamageAddition());
    if (unitData()->WildRoarDamageAddition() > 0) value = value * BIorF(unitData()->WildRoarDamageAddition());
    // Taken before any damage, so both loops below walk the same list even if a hit removes an
    // enemy from the battle.
    const std::vector<EntityUnitLogicBase*> enemies = EnemySnapshot();
    if (targetEntity && targetEntity->Available()) {
        AddDotToEnemy(targetEntity);
        targetEntity->ReceiveMeleeDamage(value, this, nullptr, false);
    }
    for (EntityUnitLogicBase* enemy : enemies) {
        if (enemy == targetEntity || !enemy->Available()) continue;
        BIorF other(petAttack * 0.2f);
        AddDotToEnemy(enemy);
        enemy->ReceiveMeleeDamage(other, this, nullptr, false);
    }
    // A separate pass after all the damage, so only enemies still available show the hit, and the
    // target is treated like the rest.
    for (EntityUnitLogicBase* enemy : enemies) {
        if (!enemy->Available()) continue;
        SpineUtility::PlayEffectOnce(enemy->hitSpine);
        enemy->PlayHitAnim();
        // Tests the stored bonus, not isWildRoar, so the freeze applies for as long as the bonus
        // stays set.
        if (unitData()->WildRoarDamageAddition() > 0) {
            plat::Log::Info("WildRoarDamageAddition: {}", unitData()->WildRoarDamageAddition());
            enemy->isFrozen = true;
            SpineUtility::SetTimeScale(enemy->unitSpine, 0);
        }
    }
}

// The base call comes first because the stack count is read from dotInfo afterwards. Attack 100
// with three stacks gives 100 * 0.2 * 3 = 60, and a bleed addition of 0.5 raises that to 90. The
// result replaces the damage instead of adding to it.
void EntityUnitRexxDog::AddDotToEnemy(EntityUnitLogicBase* target) {
    EntityUnitLogicBase::AddDotToEnemy(target);
    if (!target || !target->dotInfo) return;
    BattlingPet* pet = GetPetData();
    float d =
        (pet ? pet->Attack() : unitData()->Attack()) * 0.2f * static_cast<float>(target->dotInfo->dotCount);
    if (unitData()->BearBleedAddition() > 0) d *= 1 + unitData()->BearBleedAddition();
    target->dotInfo->damage = BIorF(d);
    plat::Log::Info("AddDotToEnemy: {}", d);
    if (target->dotIcon)
        target->dotIcon->sprite = SpriteLoadManage::Sprite("AttackDot", "ui_dot_kuangquanbing");
}

void EntityUnitRexxDog::PlayShiedAnim() {
    if (!shieldSpine) return;
    shieldSpine->gameObject()->SetActive(true);
    SpineUtility::Play(shieldSpine, "effect", true);
}

void EntityUnitRexxDog::StopShieldAnim() {
    if (shieldSpine) shieldSpine->gameObject()->SetActive(false);
}

bool EntityUnitRexxDog::IsShieldShowing() const {
    return shieldSpine && shieldSpine->gameObject()->activeSelf();
}

}  // namespace Varnel
