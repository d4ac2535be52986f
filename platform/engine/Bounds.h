/*
 * Stores a box as centre and half size, and derives the corners on demand.
 */
#pragma once

#include <algorithm>

#include "platform/engine/Vector3.h"

namespace plat {

// Axis-aligned box by centre and extents (half sizes).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size: a size of 4 stores extents of 2.
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr Vector3 size() const { return extents * 2.0f; }
    void SetMinMax(Vector3 lo, Vector3 hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    // Widens the corners, then rebuilds both fields: x from -1 to 1 with p.x = 3 gives centre 1
    // and extents 2.
    void Encapsulate(Vector3 p) {
        Vector3 lo = min(), hi = max();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        SetMinMax(lo, hi);
    }
};

}  // namespace plat
