/*
 * Forwards a pointer click to onClick only while the button is active, enabled and interactable.
 */
#include "platform/engine/ui/Button.h"

namespace plat {

PLAT_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace plat
