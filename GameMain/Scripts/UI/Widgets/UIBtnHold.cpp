#include "GameMain/Scripts/UI/Widgets/UIBtnHold.h"

#include <algorithm>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIBtnHold);

void UIBtnHold::Awake() {
    btn = GetComponent<plat::Button>();
    currentDuration = setHoldDuration;
}

void UIBtnHold::SetHoldBtn(std::function<void()> action, float duration) {
    holdAction = std::move(action);
    setHoldDuration = duration;
}

void UIBtnHold::OnPointerDown(plat::PointerEventData&) {
    if (!btn || !btn->IsInteractable()) return;
    isHolding = true;
    currentPreHoldTime = preHoldTime;
}

void UIBtnHold::OnPointerUp(plat::PointerEventData&) {
    isHolding = false;
    currentPreHoldTime = preHoldTime;
}

void UIBtnHold::OnDisable() {
    isHolding = false;
    currentDuration = setHoldDuration;
}

void UIBtnHold::Update() {
    Tick(plat::World::Instance().time().elapsed);
}

void UIBtnHold::Tick(float deltaTime) {
    if (!holdAction || !btn || !btn->IsInteractable() || !isHolding) return;
    // Frame times do not divide the delay and the period exactly (1/60 s into 0.1 s): a small tolerance
    // and carrying the overshoot into the next period keep the repeat on 0.1 s instead of every 7th frame.
    constexpr float kTolerance = 1e-4f;
    currentPreHoldTime -= deltaTime;
    if (currentPreHoldTime > kTolerance) return;
    currentDuration -= deltaTime;
    if (currentDuration > kTolerance) return;
    holdAction();
    currentDuration = std::max(currentDuration + setHoldDuration, 0.0f);
}

void UIBtnHold::Fields(plat::FieldVisitor& v) {
    v.Field("preHoldTime", preHoldTime);
    v.Field("setHoldDuration", setHoldDuration);
    plat::Component::Fields(v);
}

}  // namespace Varnel
