/*
 * Registers the Scene row factory, placement and schema at static initialization.
 */
#include "GameMain/Scripts/DataTable/DRScene.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRScene> s_registration;
}

}  // namespace Varnel
