/*
 * Animates the transform's scale on press and release through ScaleTo, which registers each tween
 * under this component and kills the previous one first. Enabling and disabling drop the tween and
 * snap the scale back to one.
 */
#include "GameMain/Scripts/UI/Widgets/UIBtnScaleEffect.h"

#include "platform/core/Log.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Button.h"
#include "platform/tween/Tween.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIBtnScaleEffect);

void UIBtnScaleEffect::Awake() {
    btn = GetComponent<plat::Button>();
}

void UIBtnScaleEffect::OnEnable() {
    plat::Tween::KillTarget(this);
    transform()->SetLocalScale(plat::Vector3::one());
}

void UIBtnScaleEffect::OnDisable() {
    plat::Tween::KillTarget(this);
    transform()->SetLocalScale(plat::Vector3::one());
}

void UIBtnScaleEffect::ScaleTo(float scale) {
    plat::Tween::KillTarget(this);
    plat::Handle<plat::Transform> t(transform());
    // Starts from the current x scale, so a release at 0.93 grows from 0.93 to 1 without a jump.
    // The value is written to all three axes.
    auto tween = plat::Tween::Float(transform()->localScale().x, scale, TweenTime, [t](float v) {
        if (t) t->SetLocalScale({v, v, v});
    });
    // KillTarget(this) finds the tween by this target; without it old and new tweens would
    // overlap.
    tween->SetTarget(this);
}

void UIBtnScaleEffect::OnPointerDown(plat::PointerEventData&) {
    // Every press of every scaling button passes here: debug level keeps the log readable.
    plat::Log::Debug("pointerDown!");
    if (!btn || !btn->IsInteractable()) return;
    ScaleTo(isEnlarge ? 1.1f : 0.85f);
}

void UIBtnScaleEffect::OnPointerUp(plat::PointerEventData&) {
    plat::Log::Debug("pointerUp!");
    // Runs even if the button stopped being interactable during the press, so it cannot stay
    // scaled.
    ScaleTo(1.0f);
}

void UIBtnScaleEffect::Fields(plat::FieldVisitor& v) {
    v.Field("isEnlarge", isEnlarge);
    plat::Component::Fields(v);
}

}  // namespace Varnel
