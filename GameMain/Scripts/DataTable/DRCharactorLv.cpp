/*
 * Instantiates DataRowRegistration for DRCharactorLv as one object private to this source.
 */
#include "GameMain/Scripts/DataTable/DRCharactorLv.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRCharactorLv> s_registration;
}

}  // namespace Varnel
