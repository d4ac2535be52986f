/*
 * Defines the static registration object for DRChapterChest, which is constructed during static
 * initialization.
 */
#include "GameMain/Scripts/DataTable/DRChapterChest.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRChapterChest> s_registration;
}

}  // namespace Varnel
