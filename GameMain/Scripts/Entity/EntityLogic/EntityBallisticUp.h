#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticUp.h"
#include "GameMain/Scripts/Entity/EntityLogic/HitEvent.h"
#include "GameMain/Scripts/Extension/EntityLogicEx.h"
#include "GameMain/Scripts/Level/IPause.h"

namespace plat {
class SkeletonAnimation;
}

namespace Varnel {

class EntityUnitLogicBase;

// The up shot: shown at its target, deals its damage at once and plays its effect; it stays shown with its
// body hidden until the battle hides it.
class EntityBallisticUp : public EntityLogicEx, public IPause {
    PLAT_COMPONENT("Varnel.EntityBallisticUp")
public:
    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;
    void Pause() override;
    void Resume(float speedUpMulti) override;
    void SpeedUp(float speedUpMulti) override;
    void TargetReceiveDamage();

    bool IsPause = false;
    HitEvent OnHit;
    float speedUpRate = 1.0f;
    plat::SkeletonAnimation* bodySpine = nullptr;
    EntityDataBallisticUp* entityDataBallisticUp = nullptr;
    EntityUnitLogicBase* targetEntity = nullptr;
    EntityUnitLogicBase* sourceEntity = nullptr;
};

}  // namespace Varnel
