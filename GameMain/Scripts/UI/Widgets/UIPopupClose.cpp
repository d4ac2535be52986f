/*
 * Keeps a flag of whether the pointer is inside, and on each update deactivates the game object if
 * mouse button 0 goes down while it is outside.
 */
#include "GameMain/Scripts/UI/Widgets/UIPopupClose.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIPopupClose);

void UIPopupClose::OnPointerEnter(plat::PointerEventData&) {
    isPointerInside = true;
}

void UIPopupClose::OnPointerExit(plat::PointerEventData&) {
    isPointerInside = false;
}

void UIPopupClose::Update() {
    if (plat::Input::GetMouseButtonDown(0) && !isPointerInside) gameObject()->SetActive(false);
}

}  // namespace Varnel
