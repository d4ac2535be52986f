/*
 * Makes Research rows creatable by type name, through one static registrar.
 */
#include "GameMain/Scripts/DataTable/DRResearch.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRResearch> s_registration;
}

}  // namespace Varnel
