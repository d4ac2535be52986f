#pragma once

#include "platform/framework/FrameworkModule.h"

namespace plat {

// The framework's network channels. The game keeps it but does not use it; nothing is built into it yet.
class NetworkModule : public FrameworkModule {};

}  // namespace plat
