/*
 * Registers Wave rows under their type name at startup.
 */
#include "GameMain/Scripts/DataTable/DRWave.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRWave> s_registration;
}

}  // namespace Varnel
