/*
 * Defines one DataRowRegistration object for DRItemGroup in an unnamed namespace.
 */
#include "GameMain/Scripts/DataTable/DRItemGroup.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRItemGroup> s_registration;
}

}  // namespace Varnel
