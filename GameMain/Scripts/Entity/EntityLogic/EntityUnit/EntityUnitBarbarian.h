/*
 * Declares a hero unit that plugs into the shared unit base by overriding its set-up, attack,
 * movement, skeleton-event and rage-count hooks. Charge and rage state sits in plain counters and
 * flags, apart from the transforms that display it, so a count and its picture are two separate
 * things to keep in step.
 */
#pragma once

#include <string>
#include <vector>

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"

namespace Varnel {

// The axe hero: every swing hits its target fully and every other enemy by half; charges build to a rage
// of stronger, life-stealing swings; a dance of axes hits everyone with a multiple of the attack.
class EntityUnitBarbarian : public EntityUnitLogicBase {
    PLAT_COMPONENT("Varnel.EntityUnitBarbarian")
public:
    // The same number stands beside isDanceOfAxe in the base's BallisticHitSound table, which uses
    // it to look up a skill's hit sound, so the two must agree.
    static constexpr int DANCE_OF_AXE = 304;

    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void PlayAttackAnim(Completion onComplete, float actualDistance, float backPosY) override;
    void UnitMove(plat::Vector2 targetPos, bool isPlayer, bool isStartBattle, Completion onComplete) override;
    void OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) override;
    void UpdateRageCount(float finalRageCount) override;

    void InitUI();
    void ResetChargeBar();
    void ArrangeCharges();
    void InitRageAxeTransforms();
    void UpdateUI();
    // The attack comes in by non-const reference, so the call may change the caller's own value.
    void SetRageAttack(BIorF& attack);
    void SetChargeAttack(BIorF& attack);
    void DisplayAdditionalAttackDot();
    void CheckDanceOfAxe();
    void PlayRageAnim();
    void PerformNormalAttack(const BIorF& attack, const BIorF& otherEnemyDamage,
                             const std::vector<EntityUnitLogicBase*>& enemyUnitsList);
    void PerformDanceOfAxeAttack(const BIorF& attack,
                                 const std::vector<EntityUnitLogicBase*>& enemyUnitsList);
    void ArrangeRageAxes();
    void UpdateRageAxeTransform();
    bool UpdateChargeBar();
    void UpdateRageUI();
    void RemoveRageAxe();
    void ComputeRageLifeSteal(float finalDamage);
    void AddRageAxe();
    void SetChargeAttack2() {}

    plat::Transform* chargeBar = nullptr;
    plat::Transform* rageAxeTransform = nullptr;
    int chargeCount = 0;
    int rageAttackCount = 0;
    bool hasSetRageAttack = false;
    bool isRage = false;
    // An ordinary field, unlike the constant above, so the limit can differ from one object to the
    // next.
    int chargeMaxCount = 5;
    plat::Transform* additionalAttackDot = nullptr;
    plat::SkeletonAnimation* rageSpine = nullptr;
    std::string animationName;
};

}  // namespace Varnel
