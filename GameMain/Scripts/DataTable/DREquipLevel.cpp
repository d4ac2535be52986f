/*
 * Creates the static DataRowRegistration object for DREquipLevel, unseen by other sources.
 */
#include "GameMain/Scripts/DataTable/DREquipLevel.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DREquipLevel> s_registration;
}

}  // namespace Varnel
