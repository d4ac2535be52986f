#pragma once

#include "GameMain/Scripts/Entity/EntityData/EntityDataDeathUnit.h"
#include "GameMain/Scripts/Extension/EntityLogicEx.h"
#include "GameMain/Scripts/Level/IPause.h"

namespace plat {
class SkeletonAnimation;
class TrackEntry;
}  // namespace plat

namespace Varnel {

// The puff where a unit died: plays its one animation and hides.
class EntityDeathUnit : public EntityLogicEx, public IPause {
    PLAT_COMPONENT("Varnel.EntityDeathUnit")
public:
    void OnInit(void* userData) override;
    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;
    void Pause() override;
    void Resume(float speedUpMulti) override;
    void SpeedUp(float speedUpMulti) override;
    void OnDeadSpineComplete(plat::TrackEntry& trackEntry);

    Varnel::EntityDataDeathUnit* EntityDataDeathUnit = nullptr;
    plat::SkeletonAnimation* deadSpine = nullptr;
    float speedUpRate = 1.0f;
    bool IsPause = false;
};

}  // namespace Varnel
