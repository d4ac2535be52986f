/*
 * Instantiates DataRowRegistration for DREquipQualityAttr in one object of static storage
 * duration.
 */
#include "GameMain/Scripts/DataTable/DREquipQualityAttr.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DREquipQualityAttr> s_registration;
}

}  // namespace Varnel
