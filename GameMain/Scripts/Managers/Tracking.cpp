/*
 * Registers the component and defines its static pointer, initially null.
 */
#include "GameMain/Scripts/Managers/Tracking.h"

PLAT_REGISTER_COMPONENT(Tracking);

Tracking* Tracking::instance = nullptr;
