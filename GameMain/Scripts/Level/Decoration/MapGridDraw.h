#pragma once

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/draw/WorldDrawable.h"

namespace plat {
class Camera;
}

namespace Varnel {

// A development aid: a grid of one world unit over the camera's view, with the cell under the pointer
// outlined. The lines are collected every frame and drawn over the world.
class MapGridDraw : public plat::Component, public plat::WorldDrawable {
public:
    PLAT_COMPONENT("Varnel.MapGridDraw")

    struct Line {
        plat::Vector3 a, b;
        plat::Color color;
    };

    std::string lineMat;  // the lines' material; without one nothing is drawn
    plat::Color lineColor{1, 1, 1, 0.5f};
    plat::Color mouseOverColor{0, 1, 0, 1};
    plat::Camera* _camera = nullptr;

    void DrawLine(plat::Vector3 posA, plat::Vector3 posB, plat::Color color);
    void DrawSquare(plat::Vector3 center, plat::Color color) { DrawSquare(center, 1, 1, color); }
    void DrawSquare(plat::Vector3 center, float width, float height, plat::Color color);
    static plat::Vector2 WorldPosToCellPos(plat::Vector3 pos);
    plat::Vector2 GetMouseCellPos() const;
    // Collects this frame's grid and pointer cell; answers false (logged) without a material.
    bool DrawGrid();
    const std::vector<Line>& lines() const { return m_lines; }

    const std::string& drawSortingLayer() const override;
    int drawSortingOrder() const override { return 1000000; }
    void DrawWorld(const plat::Camera& camera, plat::DrawList& out) const override;

protected:
    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override { DrawGrid(); }

private:
    std::vector<Line> m_lines;
};

}  // namespace Varnel
