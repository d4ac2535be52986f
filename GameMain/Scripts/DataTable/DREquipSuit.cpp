/*
 * Defines the file-local DataRowRegistration object that takes DREquipSuit as argument.
 */
#include "GameMain/Scripts/DataTable/DREquipSuit.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DREquipSuit> s_registration;
}

}  // namespace Varnel
