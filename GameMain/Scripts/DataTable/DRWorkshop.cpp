/*
 * Static registration of the Workshop row factory, placement and schema.
 */
#include "GameMain/Scripts/DataTable/DRWorkshop.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRWorkshop> s_registration;
}

}  // namespace Varnel
