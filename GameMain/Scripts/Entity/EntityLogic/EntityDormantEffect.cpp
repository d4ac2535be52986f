/*
 * Gives short-lived effects a common life cycle: take the speed rate, play an animation, hide when
 * it completes and release the handler. Subclasses supply the controller through Control(), so
 * their record must be set before these helpers are called.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityDormantEffect.h"

#include "GameMain/Scripts/Entity/EntityLogic/SpineUtility.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Varnel {

void EntityDormantEffect::TakeSpeed() {
    LevelControl* control = Control();
    // The rate is sampled at the call and not updated here afterwards; a missing controller gives
    // the normal 1.0.
    speedUpRate = control && control->battlingData().inSpeedUp ? 1.5f : 1.0f;
}

void EntityDormantEffect::PlayThenHide(plat::SkeletonAnimation* spine, const std::string& animation,
                                       bool loop) {
    // With no skeleton no hide is arranged, so a caller that must still disappear has to call
    // HideSelf itself.
    if (!spine) return;
    SpineUtility::Play(spine, animation, loop);
    // Remembered so that OnHide unbinds from the very skeleton that was bound here.
    m_hideOnComplete = spine;
    spine->state().Complete.Bind(this, [this](plat::TrackEntry&) { HideSelf(); });
}

void EntityDormantEffect::HideSelf() {
    if (LevelControl* control = Control()) control->HideEntity(Id());
}

void EntityDormantEffect::OnHide(bool isShutdown, void* userData) {
    EntityLogicEx::OnHide(isShutdown, userData);
    // Every effect, the death ray included, lets go of its completion handler at hide.
    if (m_hideOnComplete) m_hideOnComplete->state().Complete.Unbind(this);
    m_hideOnComplete = nullptr;
}

}  // namespace Varnel
