#pragma once

#include "GameMain/Scripts/UI/UGuiFormEx.h"

namespace Varnel {

// The guide kit's plain dimming screen; it only runs the form hooks of its base.
class UIGuideMaskForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIGuideMaskForm")
};

}  // namespace Varnel
