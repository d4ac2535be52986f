#pragma once

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"

namespace Varnel {

// The shield hero's beast companion: runs to its target and bites it and every other enemy, leaving a
// bleed; its call of beast and wild roar raise the party's damage, the roar freezes the enemies.
class EntityUnitRexxDog : public EntityUnitLogicBase {
    PLAT_COMPONENT("Varnel.EntityUnitRexxDog")
public:
    static constexpr int CALL_OF_BEAST = 405;
    static constexpr int REXX_WILD_ROAR = 406;
    static constexpr int BiteSound = 2024;

    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void PlayAttackAnim(Completion onComplete, float backDistance, float backPosY) override;
    void UnitMove(plat::Vector2 targetPos, bool isPlayer, bool isStartBattle, Completion onComplete) override;
    void AddDotToEnemy(EntityUnitLogicBase* target) override;
    void OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) override;
    CombatUnitKind GetCombatKind() const override { return CombatUnitKind::RexxDog; }
    CombatUnit* GetPetOwner() const override;
    void PlayShiedAnim() override;
    void StopShieldAnim() override;
    bool IsShieldShowing() const override;

    bool IsCallOfBeast() const;
    bool IsWildRoar() const;
    void PerformAttackAnim(Completion onComplete, float backDistance, float backPosY);

    int dotCount = 0;
    bool isCallOfBeast = false;
    bool isWildRoar = false;
    plat::SkeletonAnimation* shieldSpine = nullptr;
    plat::SkeletonAnimation* callOfBeastSpine = nullptr;
};

}  // namespace Varnel
