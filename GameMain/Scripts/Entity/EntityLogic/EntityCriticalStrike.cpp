/*
 * Plays one animation and hides the entity when it completes. OnInit finds the skeleton once, and
 * each OnShow takes the record before anything that needs the level controller.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityCriticalStrike.h"

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityCriticalStrike);

LevelControl* EntityCriticalStrike::Control() const {
    return EntityDataCriticalStrike ? EntityDataCriticalStrike->LevelControl : nullptr;
}

void EntityCriticalStrike::OnInit(void* userData) {
    EntityLogicEx::OnInit(userData);
    criticalSpine = SpineUtility::Find(transform(), "critical_spine");
    pausedSpine = criticalSpine;
}

void EntityCriticalStrike::OnShow(void* userData) {
    EntityLogicEx::OnShow(userData);
    EntityDataCriticalStrike = dynamic_cast<Varnel::EntityDataCriticalStrike*>(m_EntityData);
    // A record of another type casts to null, and the show ends here without playing or binding
    // anything.
    if (!EntityDataCriticalStrike) {
        plat::Log::Error("show entity with EntityDataCriticalStrike failed");
        return;
    }
    // Reads the controller through the record, so it cannot move above the cast.
    TakeSpeed();

    PlayThenHide(criticalSpine, "animation");
}

}  // namespace Varnel
