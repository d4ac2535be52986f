/*
 * Plays one knock-back animation and hides the entity when it completes. The skeleton is found
 * once in OnInit, while the record is taken afresh at each show and gives access to the level
 * controller.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityKnockBackUnit.h"

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityKnockBackUnit);

LevelControl* EntityKnockBackUnit::Control() const {
    return EntityDataKnockBackUnit ? EntityDataKnockBackUnit->LevelControl : nullptr;
}

void EntityKnockBackUnit::OnInit(void* userData) {
    EntityLogicEx::OnInit(userData);
    knockBackSpine = SpineUtility::Find(transform(), "knock_back_spine");
    pausedSpine = knockBackSpine;
}

void EntityKnockBackUnit::OnShow(void* userData) {
    EntityLogicEx::OnShow(userData);
    EntityDataKnockBackUnit = dynamic_cast<Varnel::EntityDataKnockBackUnit*>(m_EntityData);
    // Without a record of the right type there is no controller to hide through, so nothing is
    // started.
    if (!EntityDataKnockBackUnit) {
        plat::Log::Error("show entity with EntityDataKnockBackUnit failed");
        return;
    }
    // Has to follow the cast, since the speed rate is read through the record's controller.
    TakeSpeed();

    PlayThenHide(knockBackSpine, "pengzhuang");
}

}  // namespace Varnel
