#pragma once

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"

namespace Varnel {

// The shield hero: shoots batches, raised by its companion's calls; with the block skill a shield after
// every third hit swallows the next one.
class EntityUnitRexx : public EntityUnitLogicBase {
    PLAT_COMPONENT("Varnel.EntityUnitRexx")
public:
    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void PlayAttackAnim(Completion onComplete, float actualDistance, float backPosY) override;
    void UnitMove(plat::Vector2 targetPos, bool isPlayer, bool isStartBattle, Completion onComplete) override;
    void OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) override;
    CombatUnitKind GetCombatKind() const override { return CombatUnitKind::Rexx; }
    std::string BallisticSlotName() const override { return "bullet1"; }
    void PlayShiedAnim() override;
    void StopShieldAnim() override;
    bool IsShieldShowing() const override;

    plat::SkeletonAnimation* shieldSpine = nullptr;
};

}  // namespace Varnel
