#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace plat {
class Button;
}

namespace Varnel {

// Repeats an action while its button is held: after preHoldTime, every setHoldDuration.
class UIBtnHold : public plat::Component, public plat::IPointerDownHandler, public plat::IPointerUpHandler {
    PLAT_COMPONENT("Varnel.UIBtnHold")
public:
    float preHoldTime = 0.5f;
    float setHoldDuration = 0.1f;
    float currentPreHoldTime = 0.5f;
    float currentDuration = 0.1f;
    std::function<void()> holdAction;
    bool isHolding = false;

    void SetHoldBtn(std::function<void()> action, float duration);
    void OnPointerDown(plat::PointerEventData& e) override;
    void OnPointerUp(plat::PointerEventData& e) override;
    // One frame of holding (what Update does with the frame's time).
    void Tick(float deltaTime);
    void Fields(plat::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    plat::Handle<plat::Button> btn;
};

}  // namespace Varnel
