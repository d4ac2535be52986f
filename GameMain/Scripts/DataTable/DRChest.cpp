/*
 * Ties DRChest to DataRowRegistration through one namespace-scope object with internal linkage.
 */
#include "GameMain/Scripts/DataTable/DRChest.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRChest> s_registration;
}

}  // namespace Varnel
