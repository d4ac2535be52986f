/*
 * Defines the static registration object for DRBossEvent, constructed during static
 * initialization.
 */
#include "GameMain/Scripts/DataTable/DRBossEvent.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRBossEvent> s_registration;
}

}  // namespace Varnel
