#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace plat {

// An 8-bit colour as text styling carries it (materials, rich-text colour tags).
struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Rgba&) const = default;
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a basic colour name; nullopt otherwise.
    static std::optional<Rgba> Parse(std::string_view text);
};

}  // namespace plat
