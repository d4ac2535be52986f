/*
 * Turns show and hide events into a finger and a mask over one control. A show event stores the
 * target and the step and starts a short delay; when it runs out, ShowGuide places the finger,
 * gives the mask its hole and sets m_pointing, which makes OnUpdate watch the target. Hide events,
 * mask taps, a vanished target, opening and closing end in HideGuide, which also cancels waits.
 * guideStep outlives the hiding, because the hide and skip handlers use it to look up or mark the
 * player's progress.
 */
#include "GameMain/Scripts/UI/UIGuide/UIGuideForm.h"

#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Event/HideGuidePrintFingerEventArgs.h"
#include "GameMain/Scripts/Event/ShowAdNotReadyEventArgs.h"
#include "GameMain/Scripts/Event/ShowGuidePrintFingerEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIGuide/GuideHollowOut.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIGuideForm);

void UIGuideForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    uiBehavior = b;
    maskBtn = b->FindButton("mask");
    if (plat::Button* btn = maskBtn.get()) maskImage = btn->gameObject()->GetComponent<GuideHollowOut>();
    printFingerSpine = b->FindSkeletonGraphic("finger_spine");
    dataPlayer = FindData<Data::DataPlayer>();
}

void UIGuideForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    HideGuide();
    if (plat::Button* btn = maskBtn.get()) {
        // OnClose leaves this listener on the button, so it is taken off before it is added; a
        // reopened form would otherwise register it twice.
        btn->onClick.RemoveListener(this, &UIGuideForm::OnSkipGuide);
        btn->onClick.AddListener(this, &UIGuideForm::OnSkipGuide);
    }
    using H = plat::EventHandler;
    Subscribe(ShowGuidePrintFingerEventArgs::EventId, H::Of(this, &UIGuideForm::OnShowGuidePrintFinger));
    Subscribe(HideGuidePrintFingerEventArgs::EventId, H::Of(this, &UIGuideForm::OnHideGuidePrintFinger));
    Subscribe(ShowAdNotReadyEventArgs::EventId, H::Of(this, &UIGuideForm::OnShowAdNotReady));
}

void UIGuideForm::OnClose(bool isShutdown, void* userData) {
    HideGuide();
    UGuiFormEx::OnClose(isShutdown, userData);
}

void UIGuideForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!m_pointing) return;
    // A finger over a control that went away (its screen closed) would point at nothing.
    plat::Transform* target = Target.get();
    if (!target || !target->gameObject()->activeInHierarchy()) {
        plat::Log::Info("The guide target went away: the finger hides.");
        HideGuide();
    }
}

void UIGuideForm::OnShowGuidePrintFinger(void*, plat::GameEventArgs& e) {
    auto* args = dynamic_cast<ShowGuidePrintFingerEventArgs*>(&e);
    if (!args) return;
    Target = args->Target;
    guideStep = args->guideStep;
    plat::Transform* target = Target.get();
    targetRtf = target ? dynamic_cast<plat::RectTransform*>(target) : nullptr;
    if (!targetRtf) {
        plat::Log::Error("空数据错误");
        return;
    }
    // The delayed call holds a handle instead of the bare pointer, so a form that is gone when the
    // delay ends is skipped.
    plat::Handle<UIGuideForm> self = this;
    m_waits.push_back(plat::Tween::DelayedCall(
        ShowDelay,
        [self] {
            if (UIGuideForm* form = self.get()) form->ShowGuide();
        },
        true));
}

// Reads targetRtf when the delay ends, not when it was asked for. With requests at 0 s and 0.05 s,
// the waits end at 0.1 s and 0.15 s and both point at the second target.
void UIGuideForm::ShowGuide() {
    plat::RectTransform* target = targetRtf.get();
    // The control can vanish or be switched off during the delay, which OnUpdate does not watch
    // while m_pointing is false.
    if (!target || !target->gameObject()->activeInHierarchy()) return;
    if (plat::SkeletonGraphic* finger = printFingerSpine.get()) {
        finger->gameObject()->SetActive(true);
        finger->transform()->SetPosition(target->position());
    }
    if (plat::Button* btn = maskBtn.get()) btn->gameObject()->SetActive(true);
    if (GuideHollowOut* mask = maskImage.get()) mask->inner_trans = target;
    m_pointing = true;
    plat::Log::Info("The guide finger points at '{}'.", target->gameObject()->name());
}

void UIGuideForm::HideGuide() {
    // A wait still running would bring the finger back after it was sent away.
    for (auto& wait : m_waits)
        if (wait) wait->Kill();
    m_waits.clear();
    if (plat::SkeletonGraphic* finger = printFingerSpine.get()) finger->gameObject()->SetActive(false);
    if (plat::Button* btn = maskBtn.get()) btn->gameObject()->SetActive(false);
    m_pointing = false;
}

void UIGuideForm::OnHideGuidePrintFinger(void*, plat::GameEventArgs&) {
    // HideGuide does not touch guideStep, so the check below still concerns the step last asked
    // for.
    HideGuide();
    // The target marked its step done: the flag is kept at once, not at the next save.
    if (dataPlayer && !dataPlayer->CheckGuideShouldBeShow(guideStep)) dataPlayer->SaveData();
}

void UIGuideForm::OnShowAdNotReady(void*, plat::GameEventArgs&) {}

void UIGuideForm::OnSkipGuide() {
    if (!dataPlayer || !dataPlayer->userData) return;
    // A step without an entry counts as not done, just like one stored as false.
    bool* done = dataPlayer->userData->GuideInfo.Find(guideStep);
    if (done && *done) return;
    // Set before SaveData, so that the save already contains the skipped step.
    dataPlayer->userData->GuideInfo.Set(guideStep, true);
    HideGuide();
    dataPlayer->SaveData();
}

}  // namespace Varnel
