#pragma once

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"

namespace Varnel {

// The archer hero: rolls a power shot and a rain of arrows at each attack, fires its batch on "attack",
// and with the split shot one more arrow at the second nearest enemy.
class EntityUnitWoodie : public EntityUnitLogicBase {
    PLAT_COMPONENT("Varnel.EntityUnitWoodie")
public:
    static constexpr int POWER_SHOT = 105;
    static constexpr int RAIN_OF_ARROWS = 106;

    void OnShow(void* userData) override;
    void PlayAttackAnim(Completion onComplete, float actualDistance, float backPosY) override;
    void UnitMove(plat::Vector2 targetPos, bool isPlayer, bool isStartBattle, Completion onComplete) override;
    void OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) override;

    void ComputePowerShotAttack();
    void ComputeRainOfArrowsAttack();
    void CreateSplitShotBallisticEntity(float attack, Completion onCompleted);
    EntityUnitLogicBase* FindTheSecondNearestEnemy() const;
    plat::Vector3 ComputeSplitShotBallisticTargetPos(const EntityUnitLogicBase* firstTarget) const;
    void HandleSplitShot() {}
};

}  // namespace Varnel
