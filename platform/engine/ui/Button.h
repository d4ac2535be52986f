#pragma once

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UIEvent.h"

namespace plat {

// Raises onClick when pressed and released over it while interactable.
class Button : public Selectable, public IPointerClickHandler {
    PLAT_COMPONENT("Button")
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace plat
