#pragma once

namespace plat {

class RenderBackend;
struct DrawList;

// Turns the scenes into a draw list: the main camera's world (sprites by sorting layer and order), then
// the canvases in their order.
class SceneRenderer {
public:
    static void Build(DrawList& out);
    static void Render(RenderBackend& backend);
};

}  // namespace plat
