#pragma once

#include "GameMain/Scripts/UI/UGuiFormEx.h"

namespace Varnel {

// A form without behaviour of its own.
class UIShopChestAwardResultForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIShopChestAwardResultForm")
};

}  // namespace Varnel
