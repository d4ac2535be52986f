#pragma once

#include <string>

#include "platform/text/Rgba.h"

namespace plat {

// A named look of a font: face colour tint and an outline.
struct FontMaterial {
    std::string name;
    Rgba faceColor;
    Rgba outlineColor{0, 0, 0, 255};
    float outlineWidth = 0.0f;  // pixels
    bool operator==(const FontMaterial&) const = default;
};

}  // namespace plat
