#include "GameMain/Scripts/UI/Widgets/UIToggleBgEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Toggle.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIToggleBgEffect);

void UIToggleBgEffect::Awake() {
    toggle = GetComponent<plat::Toggle>();
    if (goInToggle) goInTogglelocalPosition = goInToggle->transform()->localPosition();
    if (!toggle) return;
    if (toggle->isOn()) {
        SelectUI();
    } else {
        RecoveryUI();
    }
    m_listener = toggle->onValueChanged.AddListener([this](bool on) { on ? SelectUI() : RecoveryUI(); });
}

void UIToggleBgEffect::OnDestroy() {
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

bool UIToggleBgEffect::ReadField(std::string_view field, const nlohmann::json& value,
                                 plat::TemplateReader& reader) {
    if (field == "toggleBaseImg") return reader.ReadRef(value, toggleBaseImg);
    if (field == "toggleBg") return reader.ReadRef(value, toggleBg);
    if (field == "goInToggle") return reader.ReadRef(value, goInToggle);
    return plat::Component::ReadField(field, value, reader);
}

}  // namespace Varnel
