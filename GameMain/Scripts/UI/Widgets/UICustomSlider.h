#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/UIEvent.h"

namespace plat {
class RectTransform;
}

namespace Varnel {

// A horizontal slider driven by the pointer across its background rectangle.
class UICustomSlider : public plat::Component, public plat::IPointerDownHandler, public plat::IDragHandler {
    PLAT_COMPONENT("Varnel.UICustomSlider")
public:
    plat::Handle<plat::RectTransform> fillRect;
    plat::Handle<plat::RectTransform> handleRect;
    plat::Handle<plat::RectTransform> backgroundRect;
    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    plat::UIEvent<float> OnValueChanged;

    void SetValue(float newValue);
    void UpdateVisuals();
    // The fill fraction of the value; the minimum's (0) when the bounds coincide.
    float NormalizedValue() const;
    void OnPointerDown(plat::PointerEventData& e) override;
    void OnDrag(plat::PointerEventData& e) override;
    void Fields(plat::FieldVisitor& v) override;

protected:
    void Start() override { UpdateVisuals(); }

private:
    void UpdateValue(plat::PointerEventData& e);
};

}  // namespace Varnel
