/*
 * Registers the Upgrade row class during static initialization.
 */
#include "GameMain/Scripts/DataTable/DRUpgrade.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRUpgrade> s_registration;
}

}  // namespace Varnel
