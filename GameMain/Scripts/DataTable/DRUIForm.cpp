/*
 * Registers the UIForm row class so screens' rows can be created.
 */
#include "GameMain/Scripts/DataTable/DRUIForm.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRUIForm> s_registration;
}

}  // namespace Varnel
