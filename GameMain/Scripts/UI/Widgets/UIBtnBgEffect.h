/*
 * Press feedback that toggles two images and shifts one content object, with RecoveryUI as the
 * single way back to the released look.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace plat {
class Button;
class Image;
}  // namespace plat

namespace Varnel {

// Swaps a button to its pressed background while it is held.
class UIBtnBgEffect : public plat::Component,
                      public plat::IPointerDownHandler,
                      public plat::IPointerUpHandler {
    PLAT_COMPONENT("Varnel.UIBtnBgEffect")
public:
    plat::Handle<plat::Image> btnBaseImg;
    plat::Handle<plat::Image> btnBg;
    plat::Handle<plat::GameObject> goInBtn;

    void RecoveryUI();
    void OnPointerDown(plat::PointerEventData& e) override;
    void OnPointerUp(plat::PointerEventData& e) override;
    void Fields(plat::FieldVisitor& v) override;

protected:
    void Awake() override;
    // Enabling starts from the released look, whatever state the objects were left in.
    void OnEnable() override { RecoveryUI(); }
    // A press cut short by disabling must not leave the pressed look behind.
    void OnDisable() override { RecoveryUI(); }

private:
    plat::Handle<plat::Button> btn;
    // Resting position of goInBtn, read in Awake and not changed afterwards.
    plat::Vector3 goInBtnlocalPosition;
};

}  // namespace Varnel
