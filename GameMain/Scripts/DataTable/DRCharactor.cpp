/*
 * Defines the static registration object for DRCharactor, constructed during static
 * initialization.
 */
#include "GameMain/Scripts/DataTable/DRCharactor.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRCharactor> s_registration;
}

}  // namespace Varnel
