/*
 * Registers the Unit row class with the three registries.
 */
#include "GameMain/Scripts/DataTable/DRUnit.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRUnit> s_registration;
}

}  // namespace Varnel
