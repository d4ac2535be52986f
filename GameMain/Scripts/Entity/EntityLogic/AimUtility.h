#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/Vector2.h"

namespace Varnel {

// Turning a projectile's art axis toward where it flies.
struct AimUtility {
    // Signed angle in degrees from `from` to `to` (counter-clockwise positive); 0 for a zero vector.
    static float SignedAngle(plat::Vector2 from, plat::Vector2 to) {
        const float denom = std::sqrt((from.x * from.x + from.y * from.y) * (to.x * to.x + to.y * to.y));
        if (denom < 1e-15f) return 0.0f;
        const float dot = std::clamp((from.x * to.x + from.y * to.y) / denom, -1.0f, 1.0f);
        const float angle = std::acos(dot) * 57.29578f;
        return from.x * to.y - from.y * to.x < 0 ? -angle : angle;
    }
    static plat::Vector2 Normalized(plat::Vector2 v) {
        const float len = v.magnitude();
        return len > 1e-5f ? plat::Vector2{v.x / len, v.y / len} : plat::Vector2{0, 0};
    }
};

}  // namespace Varnel
