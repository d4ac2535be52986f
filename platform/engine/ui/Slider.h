#pragma once

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace plat {

// A value between min and max set by code or by dragging; onValueChanged runs when the (clamped,
// possibly rounded) value really changes. The fill and handle rectangles follow the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    PLAT_COMPONENT("Slider")
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UIEvent<float> onValueChanged;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;

    float minValue() const { return m_min; }
    void SetMinValue(float v);
    float maxValue() const { return m_max; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return m_whole; }
    void SetWholeNumbers(bool v);
    float value() const { return m_value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.Use(); }
    void Fields(FieldVisitor& v) override;

protected:
    void Start() override {
        m_value = ClampValue(m_value);
        UpdateVisuals();
    }

private:
    float ClampValue(float v) const;
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(PointerEventData& e);
    float m_min = 0.0f;
    float m_max = 1.0f;
    bool m_whole = false;
    float m_value = 0.0f;
};

}  // namespace plat
