/*
 * Registers the UIShopChestAwardResultForm component type and holds no other logic.
 */
#include "GameMain/Scripts/UI/UIShop/UIShopChestAwardResultForm.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIShopChestAwardResultForm);

}  // namespace Varnel
