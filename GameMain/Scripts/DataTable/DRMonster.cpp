/*
 * Ties DRMonster to DataRowRegistration through one static, file-local object.
 */
#include "GameMain/Scripts/DataTable/DRMonster.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRMonster> s_registration;
}

}  // namespace Varnel
