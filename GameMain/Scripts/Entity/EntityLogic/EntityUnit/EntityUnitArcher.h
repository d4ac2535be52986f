#pragma once

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRealTime.h"

namespace Varnel {

// An archer: fires a shot at each "atk" event of its strike.
class EntityUnitArcher : public EntityUnitRealTime {
    PLAT_COMPONENT("Varnel.EntityUnitArcher")
public:
    void PlayMove() override;
    void PlayAnticipation() override;
    void PlayStrike() override;
    void StopStrike() override;
    void PlayRecovery() override;
    void OnUnitEvent(plat::TrackEntry& trackEntry, const plat::SkeletonEvent& e) override;
};

}  // namespace Varnel
