#pragma once

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitSpinner.h"

namespace Varnel {

// A blade spinner: strikes while in reach, its shadow spinning.
class EntityUnitBlade : public EntityUnitSpinner {
    PLAT_COMPONENT("Varnel.EntityUnitBlade")
public:
    void OnInit(void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void UpdateTargetEntity() override;

    plat::Transform* atkShadow = nullptr;

protected:
    bool ScaledStrike() const override { return true; }
};

}  // namespace Varnel
