/*
 * Registers the SoundPlayParam row class, its placement and schema at startup.
 */
#include "GameMain/Scripts/DataTable/DRSoundPlayParam.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRSoundPlayParam> s_registration;
}

}  // namespace Varnel
