/*
 * Declares a one-animation effect that leaves its speed rate, hide and handler clean-up to the
 * base class and supplies only the skeleton and the controller.
 */
#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityDataCriticalStrike.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityDormantEffect.h"

namespace Varnel {

// A flash where a critical hit landed.
class EntityCriticalStrike : public EntityDormantEffect {
    PLAT_COMPONENT("Varnel.EntityCriticalStrike")
public:
    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    plat::SkeletonAnimation* criticalSpine = nullptr;
    Varnel::EntityDataCriticalStrike* EntityDataCriticalStrike = nullptr;

protected:
    LevelControl* Control() const override;
};

}  // namespace Varnel
