#pragma once

#include <string_view>

#include "platform/engine/Sprite.h"

namespace plat {

// The outlines of the drawn pictograms: kit, equipment pieces, food, keys and locks the icon font has no
// symbol for.
// Coordinates u, v run from 0 to 1 across the pictogram's box, v from the top.
class PictogramShape {
public:
    static Sprite::Pictogram FromName(std::string_view name);
    static bool Contains(Sprite::Pictogram pictogram, float u, float v);
    // Share of the pixel at (x, y) of a box of w x h pixels inside the pictogram, from 4 x 4 samples.
    static float Coverage(Sprite::Pictogram pictogram, float x, float y, float w, float h);
};

}  // namespace plat
