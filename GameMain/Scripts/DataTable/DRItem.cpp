/*
 * Binds DRItem to DataRowRegistration with one file-local static object.
 */
#include "GameMain/Scripts/DataTable/DRItem.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRItem> s_registration;
}

}  // namespace Varnel
