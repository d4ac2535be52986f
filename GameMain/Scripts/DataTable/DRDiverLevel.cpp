/*
 * Instantiates DataRowRegistration for DRDiverLevel in an object local to this source.
 */
#include "GameMain/Scripts/DataTable/DRDiverLevel.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRDiverLevel> s_registration;
}

}  // namespace Varnel
