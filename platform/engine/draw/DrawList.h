#pragma once

#include <cstddef>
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
    // Sprites of one picture at one size drawn in a row (a board of balls): every four vertices are a quad
    // of their own, indexed 0, 1, 2, 2, 3, 0 from its first.
    bool quads = false;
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

// The list with each command of quads split into a command per quad, as it was before sprites were
// batched (the frame benchmark's yardsticks and the tests draw it so).
inline DrawList OneCommandAQuad(const DrawList& list) {
    DrawList out = list;
    out.commands.clear();
    for (const DrawCommand& cmd : list.commands) {
        if (!cmd.quads) {
            out.commands.push_back(cmd);
            continue;
        }
        for (std::size_t v = 0; v + 4 <= cmd.vertices.size(); v += 4) {
            DrawCommand& one = out.commands.emplace_back(cmd);
            one.quads = false;
            one.vertices.assign(cmd.vertices.begin() + static_cast<std::ptrdiff_t>(v),
                                cmd.vertices.begin() + static_cast<std::ptrdiff_t>(v + 4));
            one.indices = {0, 1, 2, 2, 3, 0};
        }
    }
    return out;
}

}  // namespace plat
