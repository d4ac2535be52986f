/*
 * Registers the PoolParam row class with the type registry during static initialization.
 */
#include "GameMain/Scripts/DataTable/DRPoolParam.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRPoolParam> s_registration;
}

}  // namespace Varnel
