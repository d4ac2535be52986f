#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticUp.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityPausable.h"
#include "GameMain/Scripts/Entity/EntityLogic/HitEvent.h"

namespace plat {
class SkeletonAnimation;
}

namespace Varnel {

class EntityUnitLogicBase;

// The up shot: shown at its target, deals its damage at once and plays its effect; it stays shown with its
// body hidden until the battle hides it.
class EntityBallisticUp : public EntityPausable {
    PLAT_COMPONENT("Varnel.EntityBallisticUp")
public:
    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;
    void TargetReceiveDamage();

    HitEvent OnHit;
    plat::SkeletonAnimation* bodySpine = nullptr;
    EntityDataBallisticUp* entityDataBallisticUp = nullptr;
    EntityUnitLogicBase* targetEntity = nullptr;
    EntityUnitLogicBase* sourceEntity = nullptr;
};

}  // namespace Varnel
