#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityDataDeathUnit.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityPausable.h"

namespace plat {
class ParticleSystem;
class SkeletonAnimation;
class TrackEntry;
}  // namespace plat

namespace Varnel {

// The puff where a unit died: plays its one animation and hides.
class EntityDeathUnit : public EntityPausable {
    PLAT_COMPONENT("Varnel.EntityDeathUnit")
public:
    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;
    void OnDeadSpineComplete(plat::TrackEntry& trackEntry);

    Varnel::EntityDataDeathUnit* EntityDataDeathUnit = nullptr;
    plat::SkeletonAnimation* deadSpine = nullptr;
    plat::ParticleSystem* puffParticles = nullptr;  // dust thrown up as the unit falls
};

}  // namespace Varnel
