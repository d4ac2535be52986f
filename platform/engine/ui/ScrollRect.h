#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/UIEvent.h"

namespace plat {

// Scrolls a content rectangle inside a viewport by dragging, with inertia and an elastic or clamped edge,
// and by the mouse wheel (a notch moves the content `scrollSensitivity` units, never past its edges).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    PLAT_COMPONENT("ScrollRect")
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // null: the scroll rect's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 60.0f;
    Vector2 velocity;
    UIEvent<Vector2> onValueChanged;

    // 0 = left/bottom, 1 = right/top.
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 v);
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return m_dragging; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void Fields(FieldVisitor& v) override;

protected:
    void LateUpdate() override;

private:
    RectTransform* view() const;
    // Content rectangle and view rectangle in the view's space.
    void Bounds(Rect& contentRect, Rect& viewRect) const;
    Vector2 OutOfBounds(Vector2 delta) const;
    void SetContentPosition(Vector2 p);
    bool m_dragging = false;
    Vector2 m_pointerStart;
    Vector2 m_contentStart;
    Vector2 m_prevPosition;
    Vector2 m_lastNormalized{-1, -1};
};

}  // namespace plat
