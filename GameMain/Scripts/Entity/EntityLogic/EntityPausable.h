#pragma once

#include "GameMain/Scripts/Extension/EntityLogicEx.h"
#include "GameMain/Scripts/Level/IPause.h"

namespace plat {
class SkeletonAnimation;
}

namespace Varnel {

// The pause contract of the battle's effect and projectile entities: a pause flag, a rate, and the one
// skeleton whose time scale follows them (none for some).
class EntityPausable : public EntityLogicEx, public IPause {
public:
    void Pause() override;
    void Resume(float speedUpMulti) override;
    void SpeedUp(float speedUpMulti) override;

    bool IsPause = false;
    float speedUpRate = 1.0f;

protected:
    plat::SkeletonAnimation* pausedSpine = nullptr;
};

}  // namespace Varnel
