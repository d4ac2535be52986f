/*
 * Registers UIGroup rows by means of one static object.
 */
#include "GameMain/Scripts/DataTable/DRUIGroup.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRUIGroup> s_registration;
}

}  // namespace Varnel
