#pragma once

#include <string>

#include "GameMain/Scripts/Entity/EntityLogic/EntityPausable.h"

namespace plat {
class SkeletonAnimation;
}

namespace Varnel {

class LevelControl;

// What the effects that nothing shows share: a pause flag and rate (1.5 during a sped-up battle), a
// skeleton that the pause operations scale, and a hide when its animation completes.
class EntityDormantEffect : public EntityPausable {
public:
    void OnHide(bool isShutdown, void* userData) override;

protected:
    // The record's controller, or null.
    virtual LevelControl* Control() const = 0;
    void TakeSpeed();
    // Plays `animation` once on `spine` and hides the entity when anything on its state completes.
    void PlayThenHide(plat::SkeletonAnimation* spine, const std::string& animation, bool loop = false);
    void HideSelf();
    plat::SkeletonAnimation* m_hideOnComplete = nullptr;
};

}  // namespace Varnel
