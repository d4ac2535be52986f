/*
 * Plays a particle burst together with a one-shot death animation, and asks the level controller
 * to hide the entity when the animation completes. It binds and unbinds its own completion handler
 * rather than using the shared self-hiding effect base. The binding lasts from OnShow to OnHide.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityDeathUnit.h"

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityDeathUnit);

void EntityDeathUnit::OnInit(void* userData) {
    EntityLogicEx::OnInit(userData);
    deadSpine = SpineUtility::Find(transform(), "Body");
    plat::Transform* puff = transform()->Find("Puff");
    puffParticles = puff ? puff->gameObject()->GetComponent<plat::ParticleSystem>() : nullptr;
    pausedSpine = deadSpine;
}

void EntityDeathUnit::OnShow(void* userData) {
    EntityLogicEx::OnShow(userData);
    EntityDataDeathUnit = dynamic_cast<Varnel::EntityDataDeathUnit*>(m_EntityData);
    if (!EntityDataDeathUnit) {
        plat::Log::Error("show entity with EntityDataDeathUnit failed");
        return;
    }
    if (puffParticles) {
        // Removes particles left from an earlier show before the new burst starts.
        puffParticles->Clear();
        puffParticles->Play();
    }
    if (!deadSpine) return;
    SpineUtility::Play(deadSpine, "animation", false);
    deadSpine->state().Complete.Bind(this, &EntityDeathUnit::OnDeadSpineComplete);
}

// The track entry is ignored: a completion on any track of this skeleton hides the entity.
void EntityDeathUnit::OnDeadSpineComplete(plat::TrackEntry&) {
    if (EntityDataDeathUnit && EntityDataDeathUnit->LevelControl)
        EntityDataDeathUnit->LevelControl->HideEntity(Id());
}

void EntityDeathUnit::OnHide(bool isShutdown, void* userData) {
    EntityLogicEx::OnHide(isShutdown, userData);
    // Takes the same object and method pair as the Bind in OnShow, so that repeated shows do not
    // pile up handlers.
    if (deadSpine) deadSpine->state().Complete.Unbind(this, &EntityDeathUnit::OnDeadSpineComplete);
    if (puffParticles) puffParticles->Stop(true);
    // Cleared last, after which OnDeadSpineComplete has no controller to call and does nothing.
    EntityDataDeathUnit = nullptr;
}

}  // namespace Varnel
