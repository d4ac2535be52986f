/*
 * Computes a grid that covers the camera's view and turns it into screen-space quads. Update()
 * runs DrawGrid(), which empties m_lines and refills it in world coordinates. DrawWorld() only
 * reads that list, projects each line through the camera it is given and appends a draw command,
 * so it shows what the last DrawGrid() left.
 */
#include "GameMain/Scripts/Level/Decoration/MapGridDraw.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/draw/DrawList.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(MapGridDraw);

void MapGridDraw::Fields(plat::FieldVisitor& v) {
    v.Field("lineMat", lineMat);
    v.Field("lineColor", lineColor);
    v.Field("mouseOverColor", mouseOverColor);
    Component::Fields(v);
}

void MapGridDraw::Start() {
    _camera = plat::Camera::main();
}

void MapGridDraw::DrawLine(plat::Vector3 posA, plat::Vector3 posB, plat::Color color) {
    m_lines.push_back({posA, posB, color});
}

// Top edge right to left, left edge down, bottom edge left to right, right edge up.
void MapGridDraw::DrawSquare(plat::Vector3 center, float width, float height, plat::Color color) {
    const float l = center.x - width / 2, r = center.x + width / 2;
    const float b = center.y - height / 2, t = center.y + height / 2;
    DrawLine({r, t, center.z}, {l, t, center.z}, color);
    DrawLine({l, t, center.z}, {l, b, center.z}, color);
    DrawLine({l, b, center.z}, {r, b, center.z}, color);
    DrawLine({r, b, center.z}, {r, t, center.z}, color);
}

// Cells are centred on whole numbers: x = 2.6 and x = 3.4 both belong to cell 3. This is why the
// grid lines lie on the halves.
plat::Vector2 MapGridDraw::WorldPosToCellPos(plat::Vector3 pos) {
    return {std::round(pos.x), std::round(pos.y)};  // halves away from zero
}

plat::Vector2 MapGridDraw::GetMouseCellPos() const {
    if (!_camera) return {};
    return WorldPosToCellPos(_camera->ScreenToWorldPoint(plat::Input::mousePosition()));
}

bool MapGridDraw::DrawGrid() {
    // Cleared ahead of the checks, so a call that stops early leaves no lines from the previous
    // frame.
    m_lines.clear();
    if (lineMat.empty()) {
        plat::Log::Error("lineMat is null");
        return false;
    }
    // A missing camera isn't reported as a failure; the list just stays empty.
    if (!_camera) return true;
    const float w = static_cast<float>(plat::Screen::width()), h = static_cast<float>(plat::Screen::height());
    const plat::Vector3 topLeft = _camera->ScreenToWorldPoint({0, h, 0});
    const plat::Vector3 topRight = _camera->ScreenToWorldPoint({w, h, 0});
    const plat::Vector3 bottomLeft = _camera->ScreenToWorldPoint({0, 0, 0});
    const plat::Vector3 c = _camera->transform()->position();
    // An odd count of lines either side of the camera, on the half units.
    auto count = [](float extent) {
        // The cast drops the fraction before 1 is added, so an extent of 17.8 gives 18, which is
        // even and becomes 19.
        int n = static_cast<int>(extent) + 1;
        return n % 2 == 0 ? n + 1 : n;
    };
    const int n = count(topRight.x - topLeft.x);
    for (int i = 0; i <= n; ++i) {
        // Subtracting the fmod takes the camera's fraction away, so the lines stay fixed in the
        // world while the camera moves. With c.x = 3.25 and n = 19 the offsets run from -9.5 to
        // 9.5 around 3, placing 20 lines from x = -6.5 to 12.5.
        const float x = c.x + (static_cast<float>(i - (n / 2 + 1)) + 0.5f) - std::fmod(c.x, 1.0f);
        DrawLine({x, topLeft.y, 0}, {x, bottomLeft.y, 0}, lineColor);
    }
    const int m = count(topLeft.y - bottomLeft.y);
    for (int i = 0; i <= m; ++i) {
        const float y = c.y + (static_cast<float>(i - (m / 2 + 1)) + 0.5f) - std::fmod(c.y, 1.0f);
        DrawLine({topLeft.x, y, 0}, {topRight.x, y, 0}, lineColor);
    }
    const plat::Vector2 cell = GetMouseCellPos();
    // Added last, so its draw commands follow those of the grid.
    DrawSquare({cell.x, cell.y, 0}, mouseOverColor);
    return true;
}

const std::string& MapGridDraw::drawSortingLayer() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string layer = "Default";
    return layer;
}

// Each line a quad one pixel wide.
void MapGridDraw::DrawWorld(const plat::Camera& camera, plat::DrawList& out) const {
    for (const Line& line : m_lines) {
        const plat::Vector3 a3 = camera.WorldToScreenPoint(line.a), b3 = camera.WorldToScreenPoint(line.b);
        const plat::Vector2 a{a3.x, a3.y}, b{b3.x, b3.y};
        const plat::Vector2 d = b - a;
        const float len = d.magnitude();
        // A line that projects to a single point has no direction, and the division below would be
        // by zero.
        if (len <= 0) continue;
        // Half a pixel at right angles to the line: from (0,0) to (10,0) it is 0.5 along y, so the
        // quad reaches from -0.5 to 0.5.
        const plat::Vector2 n{-d.y / len * 0.5f, d.x / len * 0.5f};
        plat::DrawCommand cmd;
        cmd.vertices = {{a - n, line.color, {0, 0}},
                        {a + n, line.color, {0, 1}},
                        {b + n, line.color, {1, 1}},
                        {b - n, line.color, {1, 0}}};
        // Two triangles that share the diagonal from a - n to b + n.
        cmd.indices = {0, 1, 2, 2, 3, 0};
        out.commands.push_back(std::move(cmd));
    }
}

}  // namespace Varnel
