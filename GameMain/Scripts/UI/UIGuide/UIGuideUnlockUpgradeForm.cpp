/*
 * Points an arrow at one control after another from the left. Opening aims it at the cell from the
 * parameter, and each position event with a target aims it anew through SetTargetUIPos, which
 * stops the bounce, lifts the target, places the arrow and starts bouncing again. An event without
 * a target closes the form, and OnClose stops the arrow and restores the lifted targets.
 */
#include "GameMain/Scripts/UI/UIGuide/UIGuideUnlockUpgradeForm.h"

#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Event/ChangeUserGuidePosEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideUnlockUpgradeParam.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIGuideUnlockUpgradeForm);

void UIGuideUnlockUpgradeForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    arrow = FormLookup::Behavior(gameObject())->FindTransForm("Arrow");
    dataPlayer = FindData<Data::DataPlayer>();
}

void UIGuideUnlockUpgradeForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // A parameter of another kind leaves the cell of the previous opening in place.
    if (auto* param = FormLookup::Param<UIGuideUnlockUpgradeParam>(userData)) secondCell = param->SecondCell;
    SetTargetUIPos(secondCell.get(), true);
    Subscribe(ChangeUserGuidePosEventArgs::EventId,
              plat::EventHandler::Of(this, &UIGuideUnlockUpgradeForm::OnChangeArrowPos));
}

void UIGuideUnlockUpgradeForm::OnClose(bool isShutdown, void* userData) {
    // The bounce has no end of its own, so it has to be killed here.
    if (plat::Transform* a = arrow.get()) plat::Tween::KillTarget(a);
    m_lift.RestoreAll();
    UGuiFormEx::OnClose(isShutdown, userData);
}

void UIGuideUnlockUpgradeForm::SetTargetUI(plat::Transform* target) {
    m_lift.Lift(target);
}

// Without an arrow or a target this returns before touching anything, so a running bounce goes on.
// isModifyPos adds the downward shift used for the first cell; later targets from events go
// without it.
void UIGuideUnlockUpgradeForm::SetTargetUIPos(plat::Transform* target, bool isModifyPos) {
    auto* a = dynamic_cast<plat::RectTransform*>(arrow.get());
    if (!a || !target) return;
    plat::Tween::KillTarget(a);
    SetTargetUI(target);
    const plat::Vector3 world = target->position();
    plat::Vector2 local;
    if (auto* parent = dynamic_cast<plat::RectTransform*>(a->parent()))
        plat::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {world.x, world.y}, nullptr,
                                                                       local);
    // The arrow stands 100 units left of the target's point. For a local point of (300, 50) that
    // is (200, 50), and with isModifyPos (200, 28).
    plat::Vector2 at = local - plat::Vector2{100, 0};
    if (isModifyPos) at.y -= 22.0f;
    a->SetAnchoredPosition(at);
    PlayAnim();
}

// Swings 20 units left of the current local x and back, half a second each way: 200, 180, 200. The
// arrow must already be in place, since its position at the call becomes the right end of the
// swing.
void UIGuideUnlockUpgradeForm::PlayAnim() {
    plat::Transform* a = arrow.get();
    if (!a) return;
    plat::DOLocalMoveX(a, a->localPosition().x - 20.0f, 0.5f)->SetLoops(-1, plat::Tween::LoopType::Yoyo);
}

void UIGuideUnlockUpgradeForm::PlayAnim2() {
    plat::Transform* a = arrow.get();
    if (!a) return;
    plat::DOLocalMoveY(a, a->localPosition().y + 20.0f, 0.5f)->SetLoops(-1, plat::Tween::LoopType::Yoyo);
}

void UIGuideUnlockUpgradeForm::OnChangeArrowPos(void*, plat::GameEventArgs& e) {
    auto* args = dynamic_cast<ChangeUserGuidePosEventArgs*>(&e);
    if (!args) return;
    if (plat::Transform* target = args->ItemTrans.get()) {
        SetTargetUIPos(target, false);
        return;
    }
    Close();
}

void UIGuideUnlockUpgradeForm::RemoveTargetComponent(plat::Transform* target) {
    GuideTargetLift::Remove(target);
}

}  // namespace Varnel
