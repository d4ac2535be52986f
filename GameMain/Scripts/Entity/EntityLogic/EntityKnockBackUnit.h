/*
 * Declares a one-animation effect that relies on the base class to hide it and release the
 * completion handler, adding only its skeleton and record.
 */
#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityDataKnockBackUnit.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityDormantEffect.h"

namespace Varnel {

// A puff where a unit was knocked back.
class EntityKnockBackUnit : public EntityDormantEffect {
    PLAT_COMPONENT("Varnel.EntityKnockBackUnit")
public:
    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    plat::SkeletonAnimation* knockBackSpine = nullptr;
    Varnel::EntityDataKnockBackUnit* EntityDataKnockBackUnit = nullptr;

protected:
    LevelControl* Control() const override;
};

}  // namespace Varnel
