/*
 * Declares the spinner variant that rotates its body and keeps a timer per entity.
 */
#pragma once

#include <map>

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitSpinner.h"

namespace Varnel {

// A pendulum: swings through everything in reach.
class EntityUnitPendulum : public EntityUnitSpinner {
    PLAT_COMPONENT("Varnel.EntityUnitPendulum")
public:
    void OnShow(void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void UpdateTargetEntity() override;

    // Seconds accumulated per key; OnUpdate erases an entry at 1 / AttackSpeed.
    std::map<int, float> dicAttackedEntity;

protected:
    bool ScaledStrike() const override { return false; }
};

}  // namespace Varnel
