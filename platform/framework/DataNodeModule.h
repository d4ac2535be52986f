#pragma once

#include "platform/framework/FrameworkModule.h"

namespace plat {

// The framework's data-node tree. The game keeps it but does not use it; nothing is built into it yet.
class DataNodeModule : public FrameworkModule {};

}  // namespace plat
