#pragma once

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRealTime.h"

namespace Varnel {

// A warrior: strikes its target at each "atk" event.
class EntityUnitWarrior : public EntityUnitRealTime {
    PLAT_COMPONENT("Varnel.EntityUnitWarrior")
public:
    void PlayMove() override;
    void PlayAnticipation() override;
    void PlayStrike() override;
    void StopStrike() override;
    void PlayRecovery() override;
    void OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) override;
    void StrikeTargetEntity() override;
};

}  // namespace Varnel
