/*
 * Defines one file-local registration object whose template argument is DREntityGroup.
 */
#include "GameMain/Scripts/DataTable/DREntityGroup.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DREntityGroup> s_registration;
}

}  // namespace Varnel
