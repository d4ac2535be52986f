/*
 * Declares a one-shot effect positioned by its skeleton rather than its root, with the hide on
 * completion inherited from the base class.
 */
#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityDataDeathRay.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityDormantEffect.h"

namespace Varnel {

// A ray from its base point.
class EntityDeathRay : public EntityDormantEffect {
    PLAT_COMPONENT("Varnel.EntityDeathRay")
public:
    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    plat::SkeletonAnimation* raySpine = nullptr;
    Varnel::EntityDataDeathRay* EntityDataDeathRay = nullptr;

protected:
    LevelControl* Control() const override;
};

}  // namespace Varnel
