/*
 * Registers the ShopCategory row class through a file-local object built at startup.
 */
#include "GameMain/Scripts/DataTable/DRShopCategory.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRShopCategory> s_registration;
}

}  // namespace Varnel
