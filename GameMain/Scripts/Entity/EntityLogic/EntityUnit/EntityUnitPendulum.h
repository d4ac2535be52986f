#pragma once

#include <map>

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRealTime.h"

namespace Varnel {

// A pendulum: swings through everything in reach.
class EntityUnitPendulum : public EntityUnitRealTime {
    PLAT_COMPONENT("Varnel.EntityUnitPendulum")
public:
    void UpdateTargetEntity() override;
    void PlayMove() override;
    void PlayAnticipation() override;
    void PlayStrike() override;
    void StopStrike() override;
    void PlayRecovery() override;
    void OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) override;
    void OnUnitAnimationComplete(plat::TrackEntry& trackEntry) override;
    void OnShow(void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    std::map<int, float> dicAttackedEntity;
};

}  // namespace Varnel
