/*
 * Registers the mask form as a component; its behaviour all comes from UGuiFormEx.
 */
#include "GameMain/Scripts/UI/UIMask.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIMask);

}  // namespace Varnel
