/*
 * Registers the Skill row class so that rows can be created.
 */
#include "GameMain/Scripts/DataTable/DRSkill.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRSkill> s_registration;
}

}  // namespace Varnel
