/*
 * Static registrar that makes ShopItem rows available by type name.
 */
#include "GameMain/Scripts/DataTable/DRShopItem.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRShopItem> s_registration;
}

}  // namespace Varnel
