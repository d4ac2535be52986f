/*
 * Turns the pointer's place on the background rectangle into a value between the bounds. Press and
 * drag share UpdateValue, which ends in SetValue; that clamps, redraws and then notifies
 * listeners. The value is stored in the bounds' own units and converted to a fraction only for
 * drawing.
 */
#include "GameMain/Scripts/UI/Widgets/UICustomSlider.h"

#include <algorithm>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UICustomSlider);

float UICustomSlider::NormalizedValue() const {
    // Equal bounds would divide by zero; the slider then sits at its minimum.
    const float span = maxValue - minValue;
    if (span == 0.0f) return 0.0f;
    // Reversed bounds work too: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return (value - minValue) / span;
}

void UICustomSlider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (fillRect) fillRect->SetAnchorMax({t, 1.0f});
    if (handleRect) {
        // Equal x anchors pin the handle to one point, while the fill moves only its right edge.
        handleRect->SetAnchorMin({t, 0.0f});
        handleRect->SetAnchorMax({t, 1.0f});
    }
}

void UICustomSlider::SetValue(float newValue) {
    // std::clamp needs its low bound first, so reversed bounds are sorted here.
    value = std::clamp(newValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
    UpdateVisuals();
    // Listeners also hear a value that did not change.
    if (OnValueChanged.GetListenerCount() > 0) OnValueChanged.Invoke(value);
}

void UICustomSlider::UpdateValue(plat::PointerEventData& e) {
    if (!backgroundRect) return;
    plat::Vector2 local;
    if (!plat::RectTransformUtility::ScreenPointToLocalPointInRectangle(backgroundRect.get(), e.position,
                                                                        e.pressEventCamera, local))
        return;
    const plat::Rect rect = backgroundRect->rect();
    // rect.x is the left edge in local space: with x -100, width 200 and local.x 50, t is 150 /
    // 200 = 0.75.
    float t = rect.width > 0.0f ? (local.x - rect.x) / rect.width : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}

void UICustomSlider::OnPointerDown(plat::PointerEventData& e) {
    UpdateValue(e);
}

void UICustomSlider::OnDrag(plat::PointerEventData& e) {
    UpdateValue(e);
}

void UICustomSlider::Fields(plat::FieldVisitor& v) {
    v.Ref("fillRect", fillRect);
    v.Ref("handleRect", handleRect);
    v.Ref("backgroundRect", backgroundRect);
    v.Field("value", value);
    v.Field("minValue", minValue);
    v.Field("maxValue", maxValue);
    plat::Component::Fields(v);
}

}  // namespace Varnel
