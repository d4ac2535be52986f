/*
 * Creates one DataRowRegistration object for DRGoods, local to this source.
 */
#include "GameMain/Scripts/DataTable/DRGoods.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRGoods> s_registration;
}

}  // namespace Varnel
