/*
 * Scale feedback for a button: pointer events choose a target scale, and ScaleTo animates towards
 * it over TweenTime.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace plat {
class Button;
}

namespace Varnel {

// A press grows (or shrinks) the button a little; the release brings it back.
class UIBtnScaleEffect : public plat::Component,
                         public plat::IPointerDownHandler,
                         public plat::IPointerUpHandler {
    PLAT_COMPONENT("Varnel.UIBtnScaleEffect")
public:
    static constexpr float TweenTime = 0.2f;
    // True presses to 1.1 times the normal size, false to 0.85.
    bool isEnlarge = false;

    void OnPointerDown(plat::PointerEventData& e) override;
    void OnPointerUp(plat::PointerEventData& e) override;
    void Fields(plat::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    // Kills the tween and resets the scale, so an interrupted press does not show on the next
    // enable.
    void OnDisable() override;

private:
    void ScaleTo(float scale);
    plat::Handle<plat::Button> btn;
};

}  // namespace Varnel
