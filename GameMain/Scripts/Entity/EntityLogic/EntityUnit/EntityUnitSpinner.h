#pragma once

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRealTime.h"

namespace Varnel {

// The spinning kind (blade, pendulum): it moves at its attack speed, strikes in a loop while in reach and
// recovers at once; only its wind-up and recovery animations advance the machine.
class EntityUnitSpinner : public EntityUnitRealTime {
public:
    void PlayMove() override;
    void PlayAnticipation() override;
    void PlayStrike() override;
    void PlayRecovery() override;
    void OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) override;
    void OnUnitAnimationComplete(plat::TrackEntry& trackEntry) override;

protected:
    // Whether the strike loop scales with the attack speed.
    virtual bool ScaledStrike() const = 0;
};

}  // namespace Varnel
