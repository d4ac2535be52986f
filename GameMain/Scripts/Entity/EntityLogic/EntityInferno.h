/*
 * Declares a moving effect with two phases, travel and burst, separated by isBoom; the inherited
 * hide is attached only to the burst.
 */
#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityDataInferno.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityDormantEffect.h"
namespace Varnel {
class EntityUnitLogicBase;
}

namespace Varnel {

// A flame travelling along its own axis until it bursts.
class EntityInferno : public EntityDormantEffect {
    PLAT_COMPONENT("Varnel.EntityInferno")
public:
    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void InfernoHit(EntityUnitLogicBase* hitUnit);
    plat::SkeletonAnimation* flameSpine = nullptr;
    plat::Transform* flame = nullptr;
    // The two markers define the direction of travel, from start to end; if either is missing the
    // flame stays where it was shown.
    plat::Transform* startPoint = nullptr;
    plat::Transform* endPoint = nullptr;
    // Set by InfernoHit and cleared at the next show; while true, OnUpdate leaves the position
    // alone.
    bool isBoom = false;
    Varnel::EntityDataInferno* EntityDataInferno = nullptr;

protected:
    LevelControl* Control() const override;
};

}  // namespace Varnel
