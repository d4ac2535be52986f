#pragma once

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/text/FontMaterial.h"

namespace plat {

class Sprite;
class FontAsset;

// Vertices in screen pixels, y up from the bottom.
struct DrawVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
    bool operator==(const DrawVertex&) const = default;
};

// A radial fill of a textured rectangle: drawers may show it as the texture with the unfilled part cleared,
// made once for each step of the amount, instead of the fan of triangles in the mesh.
struct RadialFill {
    static constexpr int kSteps = 256;
    int steps = -1;  // the amount in 1/kSteps, rounded; -1: not a radial fill
    int method = 0;  // Image::FillMethod
    int origin = 0;
    bool clockwise = true;
    std::vector<DrawVertex> quad;  // the whole rectangle, as a plain quad
    bool operator==(const RadialFill&) const = default;
};

// One thing to draw: a textured or coloured mesh, or a run of text.
struct DrawCommand {
    enum class Kind { Mesh, Text } kind = Kind::Mesh;
    bool clipped = false;
    Rect clip;
    // Mesh
    const Sprite* sprite = nullptr;  // texture from an atlas sprite
    std::string textureFile;         // or from an image file
    Vector2 textureSize;             // pixel size to draw a shape sprite at
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    RadialFill radial;
    // Text: top-left of the run in screen pixels, height in pixels
    std::string text;
    const FontAsset* font = nullptr;
    float pixelSize = 0.0f;
    Vector2 origin;
    Color color;
    FontMaterial material;
    bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
    Color clearColor{0.08f, 0.08f, 0.1f, 1.0f};
    int width = 0;
    int height = 0;
    std::vector<DrawCommand> commands;
    bool operator==(const DrawList&) const = default;
};

}  // namespace plat
