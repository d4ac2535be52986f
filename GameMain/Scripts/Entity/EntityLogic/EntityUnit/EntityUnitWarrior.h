#pragma once

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRealTime.h"

namespace Varnel {

// A warrior: strikes its target at each "atk" event, with the record's fire sound at each strike.
class EntityUnitWarrior : public EntityUnitRealTime {
    PLAT_COMPONENT("Varnel.EntityUnitWarrior")
public:
    void PlayStrike() override;
    void StopStrike() override;
    void StrikeTargetEntity() override;

protected:
    void OnAtkEvent() override { StrikeTargetEntity(); }
};

}  // namespace Varnel
