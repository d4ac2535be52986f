/*
 * Defines the static registration object for DRCardLevel, constructed during static
 * initialization.
 */
#include "GameMain/Scripts/DataTable/DRCardLevel.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRCardLevel> s_registration;
}

}  // namespace Varnel
