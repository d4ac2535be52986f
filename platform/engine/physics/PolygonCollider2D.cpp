/*
 * Keeps a polygon's points in unscaled local space, filled by a template through Fields or by
 * SetPoints, and scales and rotates a fresh copy each time BuildShape hands them to the physics
 * world.
 */
#include "platform/engine/physics/PolygonCollider2D.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/TemplateReader.h"

namespace plat {

PLAT_REGISTER_COMPONENT(PolygonCollider2D);

namespace {

// Scales before rotating, so the scale follows the polygon's own axes: (0.5, 0.5) scaled by (2, 1)
// is (1, 0.5), and 90 degrees turns that into (-0.5, 1) before the offset is added.
Vector2 Place(Vector2 p, Vector2 scale, float degrees, Vector2 offset) {
    float r = degrees * 3.14159265358979f / 180.0f;
    Vector2 s = Vector2::Scale(p, scale);
    return Vector2{s.x * std::cos(r) - s.y * std::sin(r), s.x * std::sin(r) + s.y * std::cos(r)} + offset;
}

}  // namespace

// Collects into a local list first, so a bad point fails the read and leaves `out` as it was.
bool Collider2D::ReadPoints(const nlohmann::json& value, TemplateReader& reader, std::vector<Vector2>& out) {
    if (!value.is_array()) return reader.Fail("expected a list of points");
    std::vector<Vector2> points;
    for (const auto& v : value) {
        Vector2 p;
        if (!reader.Read(v, p)) return false;
        points.push_back(p);
    }
    out = std::move(points);
    return true;
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    m_points = std::move(points);
    if (IsInSimulation()) Refresh();
}

PhysicsShapeId PolygonCollider2D::BuildShape(PhysicsWorld& world, PhysicsBodyId body, Vector2 offset,
                                             Vector2 scale, float angle) {
    std::vector<Vector2> placed;
    placed.reserve(m_points.size());
    // No offset goes in here because AddPolygon receives it separately; adding it in both places
    // would shift the shape twice.
    for (Vector2 p : m_points) placed.push_back(Place(p, scale, angle, {}));
    return world.AddPolygon(body, placed, offset, this);
}

void PolygonCollider2D::Fields(FieldVisitor& v) {
    v.Custom("points", [this](const nlohmann::json& value, TemplateReader& reader) {
        return ReadPoints(value, reader, m_points);
    });
    Collider2D::Fields(v);
}

}  // namespace plat
