/*
 * Plays a skeleton animation once over the start of a battle, then hands control to the action
 * that came with the open call. Opening takes the action and starts the track. The track's
 * completion, or the lack of an animation, leads to Finish, which closes the form and runs the
 * action at most once per opening.
 */
#include "GameMain/Scripts/UI/UIBattleLoadingForm.h"

#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIBattleLoadingParam.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/Log.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/TrackEntry.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIBattleLoadingForm);

void UIBattleLoadingForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    currentSpine = FormLookup::Behavior(gameObject())->FindSkeletonGraphic("Spine");
}

void UIBattleLoadingForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    completeAction = nullptr;
    m_finished = false;
    // The action is taken out and the record goes back at once: nothing reads it after its release.
    if (auto* param = static_cast<UIBattleLoadingParam*>(userData)) {
        completeAction = std::move(param->LoadingCompleteAction);
        param->LoadingCompleteAction = nullptr;
        plat::ReferencePool::Release(param);
    }
    PlayAnim();
}

void UIBattleLoadingForm::PlayAnim() {
    plat::SkeletonGraphic* spine = currentSpine.get();
    plat::TrackEntryHandle entry;
    if (spine) {
        spine->Initialize(false);
        entry = spine->state().SetAnimation(0, "animation", false);
    }
    if (!entry) {
        plat::Log::Error("UIBattleLoadingForm: no loading animation; the battle starts at once.");
        Finish();
        return;
    }
    entry->Complete.Bind(this, [this](plat::TrackEntry&) { Finish(); });
}

void UIBattleLoadingForm::Finish() {
    if (m_finished) return;
    // Set before Close and the action run, so a second call made during either returns at once.
    m_finished = true;
    // The action moves into a local first, so it can open this form again without overwriting the
    // callable that is still running.
    std::function<void()> action = std::move(completeAction);
    completeAction = nullptr;
    Close();
    if (action) action();
}

void UIBattleLoadingForm::OnClose(bool isShutdown, void* userData) {
    // Takes the form's handler off the track, so an animation cut short by closing no longer leads
    // to Finish.
    if (plat::SkeletonGraphic* spine = currentSpine.get())
        if (auto entry = spine->state().GetCurrent(0)) entry->Complete.Unbind(this);
    UGuiFormEx::OnClose(isShutdown, userData);
}

}  // namespace Varnel
