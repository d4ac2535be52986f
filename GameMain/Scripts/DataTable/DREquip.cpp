/*
 * Instantiates DataRowRegistration for DREquip as one object private to this source.
 */
#include "GameMain/Scripts/DataTable/DREquip.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DREquip> s_registration;
}

}  // namespace Varnel
