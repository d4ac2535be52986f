/*
 * Shows a finger gliding from a target to a drag point and closes once the player has made a real
 * drag out of the hole. OnOpen copies the parameter, places the description and the hole, and
 * starts the finger's tween. OnUpdate then follows the pointer: a press must pass the mask's
 * filter, and its release must lie far enough away to set guideEnd. From there a frame countdown
 * leads to Close, and OnClose runs the sender's callback.
 */
#include "GameMain/Scripts/UI/UIGuide/UIGuideDragForm.h"

#include <cmath>

#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIGuide/GuideHollowOut.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideDragParam.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIGuideDragForm);

void UIGuideDragForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    if (plat::Transform* mask = b->FindTransForm("Mask"))
        Mask = mask->gameObject()->GetComponent<GuideHollowOut>();
    finger = b->FindSkeletonGraphic("finger");
    Des = b->FindTextMeshProUGUI("Des");
    desGg = b->FindTransForm("desGg");
    // The box's resting place is read once here, before any opening can move it, and is passed to
    // PlaceDescription each time.
    if (plat::Transform* box = desGg.get()) desDefaultPosition = box->localPosition();
}

void UIGuideDragForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    auto* param = static_cast<UIGuideDragParam*>(userData);
    if (!param) {
        m_target.Reset();
        m_row.reset();
        // Dropping the callback keeps OnClose from calling the one left by an earlier opening.
        m_closeCallBack = nullptr;
        plat::Log::Error("UIGuideDragParam is nil");
        return;
    }
    m_target = param->Target;
    m_dragTarget = param->VecDragTarget;
    m_row = param->GuideData;
    m_closeCallBack = param->CloseCallBack;
    guideEnd = false;
    delayEnd = 5;
    touchDown = false;
    const Data::GuideData* row = m_row.get();
    GuideHoleTarget::PlaceDescription(Des.get(), desGg.get(), desDefaultPosition, row);
    plat::Transform* target = m_target.get();
    plat::SkeletonGraphic* hand = finger.get();
    if (plat::RectTransform* rect = m_hole.SetHole(Mask.get(), target, row); rect && hand) {
        // The finger starts at the rectangle's centre, whatever its pivot.
        const plat::Rect r = rect->rect();
        const plat::Vector2 pivot = rect->pivot();
        // The rectangle's position is that of its pivot. With pivot (0, 0) and a size of 200 by
        // 100 the finger moves by (100, 50) to reach the centre.
        hand->transform()->SetPosition(
            rect->position() + plat::Vector3{(0.5f - pivot.x) * r.width, (0.5f - pivot.y) * r.height, 0});
    }
    if (hand) {
        // The old tween goes first, and the new one follows the placement above because it starts
        // from where the finger stands. Each loop jumps back to that start.
        plat::Tween::KillTarget(hand->transform());
        plat::DOMove(hand->transform(), m_dragTarget, 1.0f)->SetLoops(-1, plat::Tween::LoopType::Restart);
    }
}

void UIGuideDragForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    if (guideEnd) {
        // The count starts at 5 and first drops in the update after the release, so Close comes in
        // the fifth update.
        if (--delayEnd <= 0) Close();
        return;
    }
    const plat::Vector3 pointer = plat::Input::mousePosition();
    if (plat::Input::GetMouseButtonDown(0)) {
        touchDown = false;
        if (GuideHollowOut* mask = Mask.get()) {
            // Called for its side effect: it tests the point and stores the answer that IsFilter
            // gives next. Without a mask touchDown stays false and no drag counts.
            mask->IsRaycastLocationValid({pointer.x, pointer.y}, nullptr);
            touchDown = !mask->IsFilter();
        }
        touchDownPosition = pointer;
    }
    if (plat::Input::GetMouseButtonUp(0) && touchDown) {
        touchDown = false;
        // More than one pixel on either axis makes a drag. From (300, 400), a release at (301,
        // 401) is still a tap, while (302, 400) ends the guide. After a tap a new press is needed.
        if (std::abs(pointer.x - touchDownPosition.x) > 1.0f ||
            std::abs(pointer.y - touchDownPosition.y) > 1.0f)
            guideEnd = true;
    }
}

void UIGuideDragForm::OnClose(bool isShutdown, void* userData) {
    if (plat::SkeletonGraphic* hand = finger.get()) plat::Tween::KillTarget(hand->transform());
    UGuiFormEx::OnClose(isShutdown, userData);
    // The callback runs on any close while one is set, not only after a finished drag.
    if (m_closeCallBack) m_closeCallBack();
    touchDown = false;
}

}  // namespace Varnel
