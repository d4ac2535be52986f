/*
 * Declares the nearest point on a segment and the distance to it; beyond either end, that end is
 * the nearest point.
 */
#pragma once

#include "platform/engine/Vector3.h"

namespace Varnel {

// Nearest points on segments.
class MyHandleUtility {
public:
    static plat::Vector3 ProjectPointLine(plat::Vector3 point, plat::Vector3 lineStart,
                                          plat::Vector3 lineEnd);
    static float DistancePointLine(plat::Vector3 point, plat::Vector3 lineStart, plat::Vector3 lineEnd);
};

}  // namespace Varnel
