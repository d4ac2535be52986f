/*
 * Registers the form's component type; the class adds no code of its own.
 */
#include "GameMain/Scripts/UI/UIGuide/UIGuideMaskForm.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIGuideMaskForm);

}  // namespace Varnel
