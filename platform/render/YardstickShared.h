#pragma once

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/engine/draw/DrawList.h"

// What the frame benchmark's two plain-SDL yardsticks share.
namespace plat::yardstick {

inline Uint8 Byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The bounding box of a command's vertices, in the draw list's pixels (y up).
struct Bounds {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
};

inline Bounds BoundsOf(const DrawCommand& cmd) {
    Bounds b;
    for (const auto& v : cmd.vertices) {
        b.x0 = std::min(b.x0, v.position.x);
        b.x1 = std::max(b.x1, v.position.x);
        b.y0 = std::min(b.y0, v.position.y);
        b.y1 = std::max(b.y1, v.position.y);
    }
    return b;
}

}  // namespace plat::yardstick
