/*
 * Keeps a number between two bounds and shows it by moving the anchors of a fill and a handle
 * rectangle. Presses and drags become a fraction of the track, which goes through
 * SetNormalizedValue and SetValue into Set; there the value is clamped, stored, drawn and then
 * announced. Fields writes the value directly, so no listener runs for it, and Start clamps and
 * draws it.
 */
#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace plat {

PLAT_REGISTER_COMPONENT(Slider);

float Slider::ClampValue(float v) const {
    // std::clamp needs its low bound first, so the bounds are sorted in case the minimum is set
    // above the maximum.
    float c = std::clamp(v, std::min(m_min, m_max), std::max(m_min, m_max));
    if (m_whole) c = std::round(c);
    return c;
}

void Slider::Set(float v, bool sendCallback) {
    const float c = ClampValue(v);
    // Compared after clamping and rounding: with whole numbers on, dragging from 3.6 to 4.2 stays
    // at 4 and notifies nobody.
    if (m_value == c) return;
    m_value = c;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(c);
}

void Slider::SetMinValue(float v) {
    m_min = v;
    Set(m_value, true);
    // Set returns early when the value still fits, yet its place on the track has moved: 5 in
    // 0..10 sits at 0.5, but in 4..10 at about 0.17.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    m_max = v;
    Set(m_value, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    m_whole = v;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero, so the slider then counts as empty.
    if (m_max == m_min) return 0.0f;
    return std::clamp((m_value - m_min) / (m_max - m_min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(m_min + (m_max - m_min) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.get()) {
        Vector2 amin = fill->anchorMin(), amax = fill->anchorMax();
        float& lo = axis ? amin.y : amin.x;
        float& hi = axis ? amax.y : amax.x;
        // The fill grows from the far end when reversed: at t = 0.25 it spans 0.75 to 1, and the
        // handle sits at 0.75. Anchors on the other axis keep their values.
        if (reversed) {
            lo = 1 - t;
            hi = 1;
        } else {
            lo = 0;
            hi = t;
        }
        fill->SetAnchorMin(amin);
        fill->SetAnchorMax(amax);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 amin = handle->anchorMin(), amax = handle->anchorMax();
        const float p = reversed ? 1 - t : t;
        (axis ? amin.y : amin.x) = p;
        (axis ? amax.y : amax.x) = p;
        handle->SetAnchorMin(amin);
        handle->SetAnchorMax(amax);
    }
}

void Slider::UpdateDrag(PointerEventData& e) {
    // The handle moves over the area of its parent (or the fill's parent, or the slider).
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.get()) area = dynamic_cast<RectTransform*>(h->parent());
    if (!area && fillRect.get()) area = dynamic_cast<RectTransform*>(fillRect->parent());
    if (!area) area = rectTransform();
    Vector2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position,
                                                                           e.pressEventCamera, local))
        return;
    const Rect r = area->rect();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float size = vertical ? r.height : r.width;
    if (size <= 0) return;
    // With r.x = -100, a width of 200 and local.x = 50, t is 150 / 200 = 0.75, or 0.25 once
    // reversed. Positions beyond the ends stick to them.
    float t = std::clamp(((vertical ? local.y - r.y : local.x - r.x)) / size, 0.0f, 1.0f);
    if (reversed) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    // A press alone already moves the value to the pointer, before any drag.
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::Fields(FieldVisitor& v) {
    v.Field("minValue", m_min);
    v.Field("maxValue", m_max);
    v.Field("wholeNumbers", m_whole);
    // Clamps with the bounds and rounding flag held at that moment, which is why those fields are
    // visited first.
    v.Custom("value", [this](const nlohmann::json& value, TemplateReader& reader) {
        if (!reader.Read(value, m_value)) return false;
        m_value = ClampValue(m_value);
        return true;
    });
    v.Ref("fillRect", fillRect);
    v.Ref("handleRect", handleRect);
    v.Enum("direction", direction,
           {{"LeftToRight", Direction::LeftToRight},
            {"RightToLeft", Direction::RightToLeft},
            {"BottomToTop", Direction::BottomToTop},
            {"TopToBottom", Direction::TopToBottom}});
    Selectable::Fields(v);
}

}  // namespace plat
