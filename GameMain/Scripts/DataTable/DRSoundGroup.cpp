/*
 * Hooks SoundGroup rows into the type, placement and schema registries.
 */
#include "GameMain/Scripts/DataTable/DRSoundGroup.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DRSoundGroup> s_registration;
}

}  // namespace Varnel
