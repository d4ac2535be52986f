#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace plat {

// A control that can be pressed: `interactable` (with its canvas groups), and a colour tint on its
// target graphic for normal, pressed and disabled.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
    PLAT_COMPONENT("Selectable")
public:
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool v);
    // Interactable and not switched off by a canvas group.
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return m_targetGraphic.get(); }
    void SetTargetGraphic(Graphic* g) { m_targetGraphic.Reset(g); }

    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool colorTint = true;

    bool isPointerInside() const { return m_pointerInside; }
    bool isPointerDown() const { return m_pointerDown; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool m_interactable = true;
    Handle<Graphic> m_targetGraphic;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
};

}  // namespace plat
