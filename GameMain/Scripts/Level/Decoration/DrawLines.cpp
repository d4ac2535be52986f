/*
 * Turns pointer drags into strokes on an in-memory texture and shows the result as the tint of a
 * UI image. Update() hands each frame's pointer movement to DrawLine(), which plots it and ends
 * with Apply(). The texture has no pixels until start() has run, and DrawLine() returns at once
 * before that.
 */
#include "GameMain/Scripts/Level/Decoration/DrawLines.h"

#include <cstdlib>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Image.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(DrawLines);

void DrawLines::Fields(plat::FieldVisitor& v) {
    v.Ref("canvasImage", canvasImage);
    v.Field("lineColor", lineColor);
    v.Field("lineWidth", lineWidth);
    Component::Fields(v);
}

void DrawLines::start() {
    m_texture.width = 1;
    m_texture.height = 1;
    m_texture.pixels.assign(1, lineColor);
    Apply();
}

void DrawLines::Update() {
    const plat::Vector3 mouse = plat::Input::mousePosition();
    const plat::Vector2 pointer{mouse.x, mouse.y};
    if (plat::Input::GetMouseButtonDown(0)) {
        isDrawing = true;
        lastMousePosition = pointer;
    } else if (plat::Input::GetMouseButtonUp(0)) {
        isDrawing = false;
    }
    if (!isDrawing) return;
    // On the frame of the press both ends are equal, so a single point is drawn.
    DrawLine(lastMousePosition, pointer);
    lastMousePosition = pointer;
}

void DrawLines::DrawLine(plat::Vector2 start, plat::Vector2 end) {
    if (m_texture.width <= 0 || plat::Screen::width() <= 0 || plat::Screen::height() <= 0) return;
    auto toPixel = [&](plat::Vector2 p, int& x, int& y) {
        // On a screen 800 wide with a texture 1 wide, x = 400 gives 0.5 and truncates to column 0,
        // while x = 800 gives column 1, which the bounds test below skips.
        x = static_cast<int>(p.x / static_cast<float>(plat::Screen::width()) *
                             static_cast<float>(m_texture.width));
        y = static_cast<int>(p.y / static_cast<float>(plat::Screen::height()) *
                             static_cast<float>(m_texture.height));
    };
    int x0, y0, x1, y1;
    toPixel(start, x0, y0);
    toPixel(end, x1, y1);
    // Bresenham: one pixel per step along the longer axis; pixels off the texture are skipped.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // dy is held negative, so the error is a plain sum. From (0,0) to (3,1) it starts at 3 - 1 =
    // 2, and the pixels are (0,0), (1,0), (2,1), (3,1).
    int err = dx + dy;
    for (;;) {
        if (x0 >= 0 && y0 >= 0 && x0 < m_texture.width && y0 < m_texture.height)
            m_texture.pixels[static_cast<size_t>(y0 * m_texture.width + x0)] = lineColor;
        if (x0 == x1 && y0 == y1) break;
        // Taken before either branch changes err, so both tests see the same value and one pass
        // can step diagonally.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    Apply();
}

// The image shows the texture; with the single pixel start() makes, that is its colour.
void DrawLines::Apply() {
    if (plat::Image* image = canvasImage.get(); image && !m_texture.pixels.empty()) {
        image->SetSprite(nullptr);
        image->color = m_texture.pixels.front();
    }
}

}  // namespace Varnel
