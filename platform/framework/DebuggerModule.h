#pragma once

#include "platform/framework/FrameworkModule.h"

namespace plat {

// The framework's debugger window. The game keeps it but does not use it; nothing is built into it yet.
class DebuggerModule : public FrameworkModule {};

}  // namespace plat
