/*
 * Defines the static registration object for DRCard, constructed during static initialization.
 */
#include "GameMain/Scripts/DataTable/DRCard.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRCard> s_registration;
}

}  // namespace Varnel
