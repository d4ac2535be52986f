/*
 * Gives DRFunction one DataRowRegistration object with internal linkage.
 */
#include "GameMain/Scripts/DataTable/DRFunction.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRFunction> s_registration;
}

}  // namespace Varnel
