/*
 * Holds the single file-local DataRowRegistration object that names DREnemy.
 */
#include "GameMain/Scripts/DataTable/DREnemy.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DREnemy> s_registration;
}

}  // namespace Varnel
