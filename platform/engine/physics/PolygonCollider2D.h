#pragma once

#include <vector>

#include "platform/engine/physics/Collider2D.h"

namespace plat {

// A convex polygon through `points` (local space; the hull is taken).
class PolygonCollider2D : public Collider2D {
    PLAT_COMPONENT("PolygonCollider2D")
public:
    const std::vector<Vector2>& points() const { return m_points; }
    void SetPoints(std::vector<Vector2> points);
    void Fields(FieldVisitor& v) override;

protected:
    PhysicsShapeId BuildShape(PhysicsWorld& world, PhysicsBodyId body, Vector2 offset, Vector2 scale,
                              float angle) override;

private:
    std::vector<Vector2> m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace plat
