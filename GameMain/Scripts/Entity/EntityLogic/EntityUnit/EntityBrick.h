#pragma once

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRealTime.h"

namespace Varnel {

// A brick: every hook is empty, so its machine waits in prepare.
class EntityBrick : public EntityUnitRealTime {
    PLAT_COMPONENT("Varnel.EntityBrick")
public:
    void OnInit(void* userData) override;
    void PlayMove() override {}
    void PlayAnticipation() override {}
    void PlayStrike() override {}
    void StopStrike() override {}
    void PlayRecovery() override {}
    void OnUnitEvent(plat::TrackEntry&, const plat::SkeletonEvent&) override {}
    void OnUnitAnimationComplete(plat::TrackEntry&) override {}

    plat::SpriteRenderer* unitSprite = nullptr;

protected:
    bool ActivateAtShow() const override { return false; }
};

}  // namespace Varnel
