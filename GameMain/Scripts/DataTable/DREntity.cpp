/*
 * Instantiates DataRowRegistration with DREntity, in an object of static storage duration.
 */
#include "GameMain/Scripts/DataTable/DREntity.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DREntity> s_registration;
}

}  // namespace Varnel
