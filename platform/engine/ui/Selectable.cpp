/*
 * Tints a graphic according to whether the control is usable, pressed or idle. The pointer events
 * only set two flags, and LateUpdate works out the colour from them, so a change of state shows at
 * the next LateUpdate.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace plat {

PLAT_REGISTER_COMPONENT(Selectable);

void Selectable::Awake() {
    // A graphic set from the template or earlier is kept; the object's own is the fallback.
    if (!m_targetGraphic) m_targetGraphic.Reset(GetComponent<Graphic>());
}

void Selectable::SetInteractable(bool v) {
    m_interactable = v;
}

bool Selectable::IsInteractable() const {
    // Both the control's own flag and its canvas groups must allow it.
    return m_interactable && CanvasGroup::InteractableFor(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    m_pointerDown = true;
}
void Selectable::OnPointerUp(PointerEventData&) {
    m_pointerDown = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
}

void Selectable::OnDisable() {
    // A release or exit may not arrive while disabled, and a stale flag would show the control as
    // pressed later.
    m_pointerDown = false;
    m_pointerInside = false;
}

void Selectable::LateUpdate() {
    // The tint multiplies the graphic's own colour, which stays what the game set.
    Graphic* g = m_targetGraphic.get();
    if (!g || !colorTint) return;
    // Disabled wins over pressed. Sliding off while holding returns to the normal colour, and
    // sliding back shows pressed again.
    g->tint = !IsInteractable()                    ? disabledColor
              : (m_pointerDown && m_pointerInside) ? pressedColor
                                                   : normalColor;
}

void Selectable::Fields(FieldVisitor& v) {
    v.Field("interactable", m_interactable);
    v.Ref("targetGraphic", m_targetGraphic);
    v.Field("normalColor", normalColor);
    v.Field("pressedColor", pressedColor);
    v.Field("disabledColor", disabledColor);
    v.Field("colorTint", colorTint);
    Component::Fields(v);
}

}  // namespace plat
