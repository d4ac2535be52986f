#pragma once

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRealTime.h"

namespace Varnel {

// A blade spinner: strikes while in reach, its shadow spinning.
class EntityUnitBlade : public EntityUnitRealTime {
    PLAT_COMPONENT("Varnel.EntityUnitBlade")
public:
    void UpdateTargetEntity() override;
    void PlayMove() override;
    void PlayAnticipation() override;
    void PlayStrike() override;
    void StopStrike() override;
    void PlayRecovery() override;
    void OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) override;
    void OnUnitAnimationComplete(plat::TrackEntry& trackEntry) override;
    void OnInit(void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    plat::Transform* atkShadow = nullptr;
};

}  // namespace Varnel
