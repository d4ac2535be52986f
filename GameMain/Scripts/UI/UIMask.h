#pragma once

#include "GameMain/Scripts/UI/UGuiFormEx.h"

namespace Varnel {

// A blank form that blocks what lies under it.
class UIMask : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIMask")
};

}  // namespace Varnel
