#pragma once

#include "platform/framework/FrameworkModule.h"

namespace plat {

// The framework's file systems. The game keeps it but does not use it; nothing is built into it yet.
class FileSystemModule : public FrameworkModule {};

}  // namespace plat
