/*
 * Adds Shop rows to the registries when its static object is constructed.
 */
#include "GameMain/Scripts/DataTable/DRShop.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRShop> s_registration;
}

}  // namespace Varnel
