/*
 * Defines the static registration object for DRAttribute, constructed during static
 * initialization.
 */
#include "GameMain/Scripts/DataTable/DRAttribute.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRAttribute> s_registration;
}

}  // namespace Varnel
