#pragma once

#include <string>

#include "GameMain/Scripts/Extension/EntityLogicEx.h"
#include "GameMain/Scripts/Level/IPause.h"

namespace plat {
class SkeletonAnimation;
}

namespace Varnel {

class LevelControl;

// What the effects that nothing shows share: a pause flag and rate (1.5 during a sped-up battle), a
// skeleton that the pause operations scale, and a hide when its animation completes.
class EntityDormantEffect : public EntityLogicEx, public IPause {
public:
    void Pause() override;
    void Resume(float speedUpMulti) override;
    void SpeedUp(float speedUpMulti) override;
    void OnHide(bool isShutdown, void* userData) override;

    bool IsPause = false;
    float speedUpRate = 1.0f;

protected:
    // The record's controller, or null.
    virtual LevelControl* Control() const = 0;
    void TakeSpeed();
    // Plays `animation` once on `spine` and hides the entity when anything on its state completes.
    void PlayThenHide(plat::SkeletonAnimation* spine, const std::string& animation, bool loop = false);
    void HideSelf();
    // The skeleton the pause operations scale; null for none.
    plat::SkeletonAnimation* pausedSpine = nullptr;
    plat::SkeletonAnimation* m_hideOnComplete = nullptr;
};

}  // namespace Varnel
