#include "GameMain/Scripts/UI/Widgets/UIBtnBgEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIBtnBgEffect);

void UIBtnBgEffect::Awake() {
    btn = GetComponent<plat::Button>();
    if (goInBtn) goInBtnlocalPosition = goInBtn->transform()->localPosition();
}

void UIBtnBgEffect::RecoveryUI() {
    if (btnBaseImg) btnBaseImg->gameObject()->SetActive(true);
    if (btnBg) btnBg->gameObject()->SetActive(false);
    if (goInBtn) goInBtn->transform()->SetLocalPosition(goInBtnlocalPosition);
}

void UIBtnBgEffect::OnPointerDown(plat::PointerEventData&) {
    if (!btn || !btn->IsInteractable()) return;
    if (btnBaseImg) btnBaseImg->gameObject()->SetActive(false);
    if (btnBg) btnBg->gameObject()->SetActive(true);
    if (goInBtn && btnBg) goInBtn->transform()->SetLocalPosition(btnBg->transform()->localPosition());
}

void UIBtnBgEffect::OnPointerUp(plat::PointerEventData&) {
    RecoveryUI();
}

bool UIBtnBgEffect::ReadField(std::string_view field, const nlohmann::json& value,
                              plat::TemplateReader& reader) {
    if (field == "btnBaseImg") return reader.ReadRef(value, btnBaseImg);
    if (field == "btnBg") return reader.ReadRef(value, btnBg);
    if (field == "goInBtn") return reader.ReadRef(value, goInBtn);
    return plat::Component::ReadField(field, value, reader);
}

}  // namespace Varnel
