#pragma once

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"

namespace plat {
class Image;
}

namespace Varnel {

// A development aid: a free-hand drawing pad. The pointer's strokes are drawn one pixel wide into the pad's
// own texture, created by start() in `lineColor`.
class DrawLines : public plat::Component {
public:
    PLAT_COMPONENT("Varnel.DrawLines")

    // The pad's picture: pixels row by row from the bottom.
    struct Texture {
        int width = 0, height = 0;
        std::vector<plat::Color> pixels;
        plat::Color GetPixel(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    };

    plat::Handle<plat::Image> canvasImage;
    plat::Color lineColor{0, 0, 0, 1};
    float lineWidth = 5;
    plat::Vector2 lastMousePosition;
    bool isDrawing = false;

    void start();
    // Screen positions of a stroke, scaled to the texture's pixel grid.
    void DrawLine(plat::Vector2 start, plat::Vector2 end);
    const Texture* texture() const { return m_texture.width > 0 ? &m_texture : nullptr; }

protected:
    void Fields(plat::FieldVisitor& v) override;
    void Update() override;

private:
    void Apply();

    Texture m_texture;
};

}  // namespace Varnel
