/*
 * Guides the player with an arrow in two stages. Opening puts it at the marker of the unlocked
 * function and lifts the tab from the parameter; a position event with a target then moves it to
 * that control. A position event without a target ends the flow: the guide step is finished,
 * follow-up events are fired and the form closes. It also closes on request or when another tab is
 * chosen. Targets pass through m_lift, which OnClose restores.
 */
#include "GameMain/Scripts/UI/UIGuide/UIGuideUnlockForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Event/ChangeUserGuidePosEventArgs.h"
#include "GameMain/Scripts/Event/CloseUIGuideUnlockFormEventArgs.h"
#include "GameMain/Scripts/Event/MainFormBottomToggleOrderChangeEventArgs.h"
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"
#include "GameMain/Scripts/Event/OpenHeroPageEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideUnlockParam.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/framework/event/EventPool.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIGuideUnlockForm);

using Data::FunctionUnlockType;

namespace {
void Fire(plat::GameEventArgs* e) {
    if (plat::EventPool* events = GameEntry::Event()) events->Fire(nullptr, e);
}

// Functions without a case of their own, Upgrade among them, map to the Upgrade tab.
// OnMainFormToggles compares against this: while Gear is guided, an event for Gear leaves the form
// open and one for Shop closes it.
MainFormToggleType TabOf(FunctionUnlockType f) {
    switch (f) {
        case FunctionUnlockType::Shop:
            return MainFormToggleType::Shop;
        case FunctionUnlockType::Gear:
            return MainFormToggleType::Gear;
        case FunctionUnlockType::Hero:
            return MainFormToggleType::Heroes;
        default:
            return MainFormToggleType::Upgrade;
    }
}
}  // namespace

void UIGuideUnlockForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    bottomArrow = b->FindTransForm("BottomArrow");
    upgradePos = b->FindTransForm("UpgradePos");
    heroesPos = b->FindTransForm("HeroesPos");
    gearPos = b->FindTransForm("GearPos");
    shopPos = b->FindTransForm("ShopPos");
    dataPlayer = FindData<Data::DataPlayer>();
}

void UIGuideUnlockForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // A parameter of another kind leaves the previous function and target in place.
    if (auto* param = FormLookup::Param<UIGuideUnlockParam>(userData)) {
        currentFunctionUnlockType = param->CurrentFunctionUnlockType;
        mainFormToggleInfo = param->MainFormToggle;
    }
    // The bounce loops without end, so one left running would pull against the new position set
    // below.
    if (plat::Transform* arrow = bottomArrow.get()) plat::Tween::KillTarget(arrow);
    SetTargetUI(mainFormToggleInfo.get());
    MoveBottomArrow();
    // Has to follow MoveBottomArrow, because the bounce takes its base height from where the arrow
    // stands now.
    PlayAnim();
    using H = plat::EventHandler;
    Subscribe(ChangeUserGuidePosEventArgs::EventId, H::Of(this, &UIGuideUnlockForm::OnChangeArrowPos));
    Subscribe(CloseUIGuideUnlockFormEventArgs::EventId, H::Of(this, &UIGuideUnlockForm::OnClosePage));
    Subscribe(MainFormTogglesEventArgs::EventId, H::Of(this, &UIGuideUnlockForm::OnMainFormToggles));
}

void UIGuideUnlockForm::OnClose(bool isShutdown, void* userData) {
    if (plat::Transform* arrow = bottomArrow.get()) plat::Tween::KillTarget(arrow);
    // A flow left early must not leave its targets drawn over every later screen.
    m_lift.RestoreAll();
    UGuiFormEx::OnClose(isShutdown, userData);
}

void UIGuideUnlockForm::SetTargetUI(plat::Transform* target) {
    // An opening without a toggle is allowed: nothing is lifted, but the arrow still goes to its
    // marker.
    if (!target) return;
    m_lift.Lift(target);
    plat::Log::Info("SetTargetUI");
}

void UIGuideUnlockForm::MoveBottomArrow() {
    plat::Transform* arrow = bottomArrow.get();
    if (!arrow) return;
    plat::Transform* marker = nullptr;
    switch (currentFunctionUnlockType) {
        case FunctionUnlockType::Upgrade:
            marker = upgradePos.get();
            break;
        case FunctionUnlockType::Shop:
            marker = shopPos.get();
            break;
        case FunctionUnlockType::Gear:
            marker = gearPos.get();
            break;
        case FunctionUnlockType::Hero:
            marker = heroesPos.get();
            break;
        default:
            break;
    }
    // A function without a case, or a marker that was not found, sends the arrow to the default
    // Vector3 position.
    arrow->SetPosition(marker ? marker->position() : plat::Vector3{});
}

// Bounces between the current local y and 20 above it, half a second each way: from 50 it goes to
// 70 and back until killed. Callers stop the old tween and place the arrow first; starting in
// mid-bounce would take a height such as 63 as the new base.
void UIGuideUnlockForm::PlayAnim() {
    plat::Transform* arrow = bottomArrow.get();
    if (!arrow) return;
    plat::DOLocalMoveY(arrow, arrow->localPosition().y + 20.0f, 0.5f)
        ->SetLoops(-1, plat::Tween::LoopType::Yoyo);
}

void UIGuideUnlockForm::OnChangeArrowPos(void*, plat::GameEventArgs& e) {
    auto* args = dynamic_cast<ChangeUserGuidePosEventArgs*>(&e);
    if (!args) return;
    if (plat::Transform* target = args->ItemTrans.get()) {
        auto* arrow = dynamic_cast<plat::RectTransform*>(bottomArrow.get());
        if (!arrow) return;
        // Stopped before the move, or the running bounce would keep writing the old height over
        // the new one.
        plat::Tween::KillTarget(arrow);
        SetTargetUI(target);
        // A screen-space overlay: the world position is the screen point.
        const plat::Vector3 world = target->position();
        plat::Vector2 local;
        auto* parent = dynamic_cast<plat::RectTransform*>(arrow->parent());
        if (parent)
            plat::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, {world.x, world.y},
                                                                           nullptr, local);
        // The arrow stands 100 units above the target's point: a local point of (30, -200) puts it
        // at (30, -100).
        arrow->SetAnchoredPosition(local + plat::Vector2{0, 100});
        plat::Log::Info("Pos: ({}, {})", local.x, local.y);
        PlayAnim();
        return;
    }
    // Reached when the event carries no live target, which means the guided control has been dealt
    // with. Only the gear flow goes on to ask for the hero page.
    if (currentFunctionUnlockType == FunctionUnlockType::Gear) Fire(OpenHeroPageEventArgs::Create());
    if (dataPlayer) {
        // A function without a mapping finishes no step; the order event and the close below still
        // happen.
        if (const Data::UserGuideType* step = dataPlayer->TypeMapping.Find(currentFunctionUnlockType))
            dataPlayer->FinishGuideStep(*step);
    }
    Fire(MainFormBottomToggleOrderChangeEventArgs::Create());
    Close();
}

void UIGuideUnlockForm::OnClosePage(void*, plat::GameEventArgs&) {
    Close();
}

void UIGuideUnlockForm::OnMainFormToggles(void*, plat::GameEventArgs& e) {
    auto* args = dynamic_cast<MainFormTogglesEventArgs*>(&e);
    // The player went elsewhere: the arrow would stand over a tab nobody follows.
    if (args && args->ToggleType != TabOf(currentFunctionUnlockType)) Close();
}

// Goes through a static call that is not given m_lift, so it works on the target alone and not on
// this form's own record.
void UIGuideUnlockForm::RemoveTargetComponent(plat::Transform* target) {
    GuideTargetLift::Remove(target);
}

}  // namespace Varnel
