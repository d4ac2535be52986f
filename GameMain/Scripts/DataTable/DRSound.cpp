/*
 * Registers the Sound row class from a static object's constructor.
 */
#include "GameMain/Scripts/DataTable/DRSound.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRSound> s_registration;
}

}  // namespace Varnel
