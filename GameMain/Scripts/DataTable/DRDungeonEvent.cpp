/*
 * Binds DRDungeonEvent to DataRowRegistration through one static object of internal linkage.
 */
#include "GameMain/Scripts/DataTable/DRDungeonEvent.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRDungeonEvent> s_registration;
}

}  // namespace Varnel
