/*
 * Creates the DataRowRegistration object for DRDailyShop, with static storage duration.
 */
#include "GameMain/Scripts/DataTable/DRDailyShop.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRDailyShop> s_registration;
}

}  // namespace Varnel
