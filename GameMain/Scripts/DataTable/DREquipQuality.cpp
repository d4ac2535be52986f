/*
 * Ties DREquipQuality to DataRowRegistration through one object in an unnamed namespace.
 */
#include "GameMain/Scripts/DataTable/DREquipQuality.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DREquipQuality> s_registration;
}

}  // namespace Varnel
