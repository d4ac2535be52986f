/*
 * Supplies an open or closed run of segments for Collider2D. Points stay in local space; each bind
 * scales and turns a copy into the body's axes, and the setters trigger a new bind only on a live
 * collider.
 */
#include "platform/engine/physics/EdgeCollider2D.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/TemplateReader.h"

namespace plat {

PLAT_REGISTER_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    m_points = std::move(points);
    if (IsInSimulation()) Refresh();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    m_edgeRadius = std::max(0.0f, radius);
    if (IsInSimulation()) Refresh();
}

PhysicsShapeId EdgeCollider2D::BuildShape(PhysicsWorld& world, PhysicsBodyId body, Vector2 offset,
                                          Vector2 scale, float angle) {
    // The relative angle arrives in degrees, while sin and cos take radians.
    float r = angle * 3.14159265358979f / 180.0f;
    std::vector<Vector2> placed;
    placed.reserve(m_points.size());
    for (Vector2 p : m_points) {
        // Scale comes before rotation because it applies along the collider's own axes. At scale
        // {2, 1} and 90 degrees, {0.5, 0} becomes {1, 0}, then about {0, 1}.
        Vector2 s = Vector2::Scale(p, scale);
        placed.push_back({s.x * std::cos(r) - s.y * std::sin(r), s.x * std::sin(r) + s.y * std::cos(r)});
    }
    // The offset is passed apart from the points because Bind has already scaled and rotated it.
    return world.AddEdgeChain(body, placed, m_edgeRadius, offset, this);
}

void EdgeCollider2D::Fields(FieldVisitor& v) {
    v.Custom("points", [this](const nlohmann::json& value, TemplateReader& reader) {
        return ReadPoints(value, reader, m_points);
    });
    v.Field("edgeRadius", m_edgeRadius);
    Collider2D::Fields(v);
}

}  // namespace plat
