#pragma once

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"

namespace Varnel {

// An enemy that fights at close range: strikes on its "attack" event and runs back to its waiting point.
class EntityUnitMelee : public EntityUnitLogicBase {
    PLAT_COMPONENT("Varnel.EntityUnitMelee")
public:
    void OnShow(void* userData) override;
    void PlayAttackAnim(Completion onComplete, float backDistance, float backPosY) override;
    void UnitMove(plat::Vector2 targetPos, bool isPlayer, bool isStartBattle, Completion onComplete) override;
    void OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) override;
};

}  // namespace Varnel
