/*
 * Registers the healer component; its behaviour lives in the header.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitHealer.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitHealer);

}  // namespace Varnel
