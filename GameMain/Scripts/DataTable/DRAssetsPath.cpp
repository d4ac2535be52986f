/*
 * Defines the static registration object for DRAssetsPath, constructed during static
 * initialization.
 */
#include "GameMain/Scripts/DataTable/DRAssetsPath.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRAssetsPath> s_registration;
}

}  // namespace Varnel
