/*
 * While an interactable button is pressed, shows the pressed image instead of the base one and
 * moves the content object onto it. Release, enabling and disabling all restore the normal look
 * through RecoveryUI.
 */
#include "GameMain/Scripts/UI/Widgets/UIBtnBgEffect.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIBtnBgEffect);

void UIBtnBgEffect::Awake() {
    btn = GetComponent<plat::Button>();
    // RecoveryUI writes this position back, so it has to be captured before anything moves the
    // content.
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
    // Without btnBg there is no position to copy, so the content stays where it is.
    if (goInBtn && btnBg) goInBtn->transform()->SetLocalPosition(btnBg->transform()->localPosition());
}

void UIBtnBgEffect::OnPointerUp(plat::PointerEventData&) {
    // No interactable check here: a button switched off during the press still gets its normal
    // look back.
    RecoveryUI();
}

void UIBtnBgEffect::Fields(plat::FieldVisitor& v) {
    v.Ref("btnBaseImg", btnBaseImg);
    v.Ref("btnBg", btnBg);
    v.Ref("goInBtn", goInBtn);
    plat::Component::Fields(v);
}

}  // namespace Varnel
