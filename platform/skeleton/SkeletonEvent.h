#pragma once

#include <string>

namespace plat {

// A named event raised by an animation at its time.
struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

}  // namespace plat
