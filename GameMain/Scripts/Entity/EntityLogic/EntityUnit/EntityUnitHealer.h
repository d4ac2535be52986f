#pragma once

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRealTime.h"

namespace Varnel {

// A healer: keeps its current target and counts its strikes.
class EntityUnitHealer : public EntityUnitRealTime {
    PLAT_COMPONENT("Varnel.EntityUnitHealer")
public:
    void UpdateTargetEntity() override;
    void PlayMove() override;
    void PlayAnticipation() override;
    void PlayStrike() override;
    void StopStrike() override;
    void PlayRecovery() override;
    void OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) override;
    void HealTarget() {}
};

}  // namespace Varnel
