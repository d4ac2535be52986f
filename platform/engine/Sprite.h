#pragma once

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"

namespace plat {

// A picture from an atlas: either a PNG file, or a shape drawn in a colour with an optional drawn
// pictogram and label over it. Sizes are in pixels; world sprites map `pixelsPerUnit` pixels to one world
// unit.
class Sprite {
public:
    enum class Shape { Rect, RoundRect, Circle, Triangle };
    // Icons the font has no symbol for, drawn over the shape.
    enum class Pictogram { None, Shield, Helmet, Armor, Gloves, Boot, Ring, Sword, Meat, Key, Lock };
    // One shape of a drawn picture: its box in shares of the sprite from the top left, filled with `color`
    // at its top fading to `color2` at its bottom; a flipped triangle points down.
    struct Part {
        Shape shape = Shape::Rect;
        Rect box{0.0f, 0.0f, 1.0f, 1.0f};
        Color color = Color::white();
        Color color2 = Color::white();
        float radius = 0.0f;  // corner radius of a rounded rectangle, in the sprite's pixels
        bool flip = false;
    };

    std::string name;
    Vector2 size{64.0f, 64.0f};
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    std::string file;  // resolved image file; empty for a drawn shape
    Color color = Color::white();
    Shape shape = Shape::Rect;
    float radius = 0.0f;      // corner radius of a rounded rectangle, in pixels
    std::vector<Part> parts;  // drawn over the shape in order, before the pictogram and the label
    Pictogram pictogram = Pictogram::None;
    Color pictogramColor = Color::white();
    float pictogramScale = 0.72f;  // share of the sprite's size the pictogram fills
    std::string label;
    Color labelColor = Color::black();
    float labelScale = 0.4f;  // label height as a share of the sprite's height
    std::string atlasName;

    Rect rect() const { return {0.0f, 0.0f, size.x, size.y}; }
    Vector2 worldSize() const { return size / pixelsPerUnit; }
};

}  // namespace plat
