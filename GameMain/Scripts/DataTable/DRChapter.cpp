/*
 * Defines the static registration object for DRChapter, constructed during static initialization.
 */
#include "GameMain/Scripts/DataTable/DRChapter.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRChapter> s_registration;
}

}  // namespace Varnel
