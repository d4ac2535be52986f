/*
 * Keeps a toggle's look in step with its value: SelectUI shows the selected background and moves
 * the content onto it, RecoveryUI undoes both. Awake applies the current value and then subscribes
 * to changes, and OnDestroy unsubscribes.
 */
#include "GameMain/Scripts/UI/Widgets/UIToggleBgEffect.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Toggle.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIToggleBgEffect);

void UIToggleBgEffect::Awake() {
    toggle = GetComponent<plat::Toggle>();
    // Must come before the calls below: SelectUI moves the content, and RecoveryUI restores this
    // position.
    if (goInToggle) goInTogglelocalPosition = goInToggle->transform()->localPosition();
    if (!toggle) return;
    if (toggle->isOn()) {
        SelectUI();
    } else {
        RecoveryUI();
    }
    // The value at startup was applied by hand above, because the listener hears only later
    // changes. The lambda captures this, so it must be removed before the component goes away.
    m_listener = toggle->onValueChanged.AddListener([this](bool on) { on ? SelectUI() : RecoveryUI(); });
}

void UIToggleBgEffect::OnDestroy() {
    // Awake leaves m_listener at 0 when it found no toggle, and then there is nothing to remove.
    if (toggle && m_listener) toggle->onValueChanged.RemoveListener(m_listener);
}

void UIToggleBgEffect::SelectUI() {
    if (toggleBaseImg) toggleBaseImg->gameObject()->SetActive(false);
    if (toggleBg) toggleBg->gameObject()->SetActive(true);
    if (goInToggle && toggleBg)
        goInToggle->transform()->SetLocalPosition(toggleBg->transform()->localPosition());
}

void UIToggleBgEffect::RecoveryUI() {
    if (toggleBaseImg) toggleBaseImg->gameObject()->SetActive(true);
    if (toggleBg) toggleBg->gameObject()->SetActive(false);
    if (goInToggle) goInToggle->transform()->SetLocalPosition(goInTogglelocalPosition);
}

void UIToggleBgEffect::OnPointerDown(plat::PointerEventData&) {
    if (toggle && toggle->IsInteractable()) SelectUI();
}

void UIToggleBgEffect::Fields(plat::FieldVisitor& v) {
    v.Ref("toggleBaseImg", toggleBaseImg);
    v.Ref("toggleBg", toggleBg);
    v.Ref("goInToggle", goInToggle);
    plat::Component::Fields(v);
}

}  // namespace Varnel
