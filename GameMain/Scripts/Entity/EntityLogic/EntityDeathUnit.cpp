#include "GameMain/Scripts/Entity/EntityLogic/EntityDeathUnit.h"

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityDeathUnit);

void EntityDeathUnit::OnInit(void* userData) {
    EntityLogicEx::OnInit(userData);
    deadSpine = SpineUtility::Find(transform(), "Body");
    pausedSpine = deadSpine;
}

void EntityDeathUnit::OnShow(void* userData) {
    EntityLogicEx::OnShow(userData);
    EntityDataDeathUnit = dynamic_cast<Varnel::EntityDataDeathUnit*>(m_EntityData);
    if (!EntityDataDeathUnit) {
        plat::Log::Error("show entity with EntityDataDeathUnit failed");
        return;
    }
    if (!deadSpine) return;
    SpineUtility::Play(deadSpine, "animation", false);
    deadSpine->state().Complete.Bind(this, &EntityDeathUnit::OnDeadSpineComplete);
}

void EntityDeathUnit::OnDeadSpineComplete(plat::TrackEntry&) {
    if (EntityDataDeathUnit && EntityDataDeathUnit->LevelControl)
        EntityDataDeathUnit->LevelControl->HideEntity(Id());
}

void EntityDeathUnit::OnHide(bool isShutdown, void* userData) {
    EntityLogicEx::OnHide(isShutdown, userData);
    if (deadSpine) deadSpine->state().Complete.Unbind(this, &EntityDeathUnit::OnDeadSpineComplete);
    EntityDataDeathUnit = nullptr;
}

}  // namespace Varnel
