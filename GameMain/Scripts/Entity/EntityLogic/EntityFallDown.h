#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityDataFallDown.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityPausable.h"
#include "GameMain/Scripts/Entity/EntityLogic/HitEvent.h"
#include "GameMain/Scripts/Utility/BIorF.h"

namespace plat {
class SkeletonAnimation;
}

namespace Varnel {

class EntityUnitLogicBase;
namespace Data {
class DataSkill;
}

// A blow that falls where it is shown: the archer's rain of arrows over every enemy, or the fire hero's
// blade on one enemy.
class EntityFallDown : public EntityPausable {
    PLAT_COMPONENT("Varnel.EntityFallDown")
public:
    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;
    void FallDown();

    Varnel::EntityDataFallDown* EntityDataFallDown = nullptr;
    HitEvent OnHit;
    plat::SkeletonAnimation* bodySpine = nullptr;
    plat::SkeletonAnimation* hitSpine = nullptr;
    EntityUnitLogicBase* targetUnit = nullptr;
    EntityUnitLogicBase* sourceUnit = nullptr;
    BIorF attack;
    Data::DataSkill* dataSkill = nullptr;

private:
    void Land();
};

}  // namespace Varnel
