/*
 * Holds a colour in four bytes, opaque white by default, and converts it to float components.
 */
#pragma once

#include <cstdint>

#include "platform/engine/Color.h"

namespace plat {

// RGBA with one byte per component.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Dividing by 255 maps 0 to 0, 51 to about 0.2 and 255 to 1.
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace plat
