/*
 * Instantiates DataRowRegistration for DRGuide in a static object of internal linkage.
 */
#include "GameMain/Scripts/DataTable/DRGuide.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRGuide> s_registration;
}

}  // namespace Varnel
