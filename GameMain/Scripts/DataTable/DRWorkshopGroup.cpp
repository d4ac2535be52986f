/*
 * Registers the WorkshopGroup row class from one object with internal linkage.
 */
#include "GameMain/Scripts/DataTable/DRWorkshopGroup.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRWorkshopGroup> s_registration;
}

}  // namespace Varnel
