/*
 * Points arrows at dropped balls and reports back once when the player taps, the wait runs out or
 * OnCollectBallComplete is called. OnOpen copies the balls and the callback out of the parameter
 * and schedules UpdateArrows a moment later. The three endings meet in Complete, guarded by
 * hasCollectedBall, which runs the callback and closes the form. Closing by another way stops the
 * arrows but does not run the callback.
 */
#include "GameMain/Scripts/UI/UIGuide/UIGuideCollectBallForm.h"

#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityBall.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideCollectBallParam.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIGuideCollectBallForm);

void UIGuideCollectBallForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    arrows = b->FindTransForm("Arrows");
    tipText = b->FindTextMeshProUGUI("TipText");
    mainCamera = plat::Camera::main();
}

void UIGuideCollectBallForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // A reused screen starts its wait and its one collect afresh.
    currentWaitCollectBallTime = 0.0f;
    hasCollectedBall = false;
    dropBallList.clear();
    collectBallCompleteCallback = nullptr;
    if (auto* param = static_cast<UIGuideCollectBallParam*>(userData)) {
        if (param->DropBallDic)
            for (auto& [id, ball] : *param->DropBallDic) dropBallList.emplace_back(ball);
        collectBallCompleteCallback = param->CollectBallCompleteCallback;
    }
    StopArrows();
    // The delayed call holds a handle, not a bare pointer, so it does nothing if the form is gone
    // when it fires.
    plat::Handle<UIGuideCollectBallForm> self = this;
    m_arrowCall = plat::Tween::DelayedCall(
        0.1f,
        [self] {
            if (UIGuideCollectBallForm* form = self.get()) form->UpdateArrows();
        },
        true);
    UIText::SetWord(tipText.get(), WordIDs::UIGuideCollectBallForm_UIGuideCollectBallForm_TipText);
}

void UIGuideCollectBallForm::OnClose(bool isShutdown, void* userData) {
    StopArrows();
    UGuiFormEx::OnClose(isShutdown, userData);
}

// Undoes both halves of the arrow display: the pending call that would show arrows, and the
// endless tweens on those already shown. OnOpen uses it too, so a reused form begins with its
// arrows hidden.
void UIGuideCollectBallForm::StopArrows() {
    if (m_arrowCall) m_arrowCall->Kill();
    m_arrowCall.reset();
    plat::Transform* parent = arrows.get();
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        plat::Transform* arrow = parent->GetChild(i);
        plat::Tween::KillTarget(arrow);
        arrow->gameObject()->SetActive(false);
    }
}

void UIGuideCollectBallForm::UpdateArrows() {
    plat::Transform* parent = arrows.get();
    if (!parent) return;
    if (!mainCamera) mainCamera = plat::Camera::main();
    if (!mainCamera) return;
    // Each ball is paired with the arrow child of the same index, so five balls and three arrows
    // leave two balls unmarked.
    const int count = std::min<int>(static_cast<int>(dropBallList.size()), parent->childCount());
    for (int i = 0; i < count; ++i) {
        EntityBall* ball = dropBallList[i].get();
        // A ball that is gone leaves its arrow hidden; the other pairs keep their indexes.
        if (!ball) continue;
        const plat::Vector3 screen = mainCamera->WorldToScreenPoint(ball->transform()->position());
        plat::Transform* arrow = parent->GetChild(i);
        arrow->gameObject()->SetActive(true);
        arrow->SetPosition({screen.x, screen.y + 26.61f, 0.0f});
        // The bob starts from the height just set, so the position must be assigned first. It
        // loops without end until StopArrows kills it.
        plat::DOLocalMoveY(arrow, arrow->localPosition().y + 20.0f, 0.5f)
            ->SetLoops(-1, plat::Tween::LoopType::Yoyo);
    }
}

void UIGuideCollectBallForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    currentWaitCollectBallTime += elapseSeconds;
    if (currentWaitCollectBallTime >= WaitCollectBallTime && !hasCollectedBall) Complete();
}

void UIGuideCollectBallForm::OnPointerClick(plat::PointerEventData&) {
    // A second tap, or one in the frame of the time-out, must not collect again.
    if (!hasCollectedBall) Complete();
}

void UIGuideCollectBallForm::OnCollectBallComplete() {
    if (!hasCollectedBall) Complete();
}

void UIGuideCollectBallForm::Complete() {
    // The flag is set and the callback moved out before the call, so a callback that reaches
    // OnCollectBallComplete cannot enter here twice.
    hasCollectedBall = true;
    auto callback = std::move(collectBallCompleteCallback);
    collectBallCompleteCallback = nullptr;
    if (callback) callback();
    Close();
}

}  // namespace Varnel
