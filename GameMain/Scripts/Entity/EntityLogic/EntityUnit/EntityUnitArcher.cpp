/*
 * Registers the archer component; its shooting is defined inline in the class.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitArcher.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityUnitArcher);

}  // namespace Varnel
