/*
 * Instantiates DataRowRegistration for DRLevel as an object private to this source.
 */
#include "GameMain/Scripts/DataTable/DRLevel.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRLevel> s_registration;
}

}  // namespace Varnel
