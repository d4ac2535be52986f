#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace Varnel {

// A popup panel that closes itself when a press lands outside it.
class UIPopupClose : public plat::Component,
                     public plat::IPointerEnterHandler,
                     public plat::IPointerExitHandler {
    PLAT_COMPONENT("Varnel.UIPopupClose")
public:
    bool isPointerInside = false;

    void OnPointerEnter(plat::PointerEventData& e) override;
    void OnPointerExit(plat::PointerEventData& e) override;

protected:
    void Update() override;
};

}  // namespace Varnel
