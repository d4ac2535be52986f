/*
 * Declares a collider made of a point list and a radius; Collider2D calls BuildShape to turn them
 * into a shape whenever it binds.
 */
#pragma once

#include <vector>

#include "platform/engine/physics/Collider2D.h"

namespace plat {

// Segments through `points` (local space): walls, funnels and floors.
class EdgeCollider2D : public Collider2D {
    PLAT_COMPONENT("EdgeCollider2D")
public:
    const std::vector<Vector2>& points() const { return m_points; }
    void SetPoints(std::vector<Vector2> points);
    float edgeRadius() const { return m_edgeRadius; }
    void SetEdgeRadius(float radius);
    void Fields(FieldVisitor& v) override;

protected:
    PhysicsShapeId BuildShape(PhysicsWorld& world, PhysicsBodyId body, Vector2 offset, Vector2 scale,
                              float angle) override;

private:
    // Starts as a level segment one unit long, centred on the local origin; replacing the list
    // through SetPoints also rebuilds a live shape.
    std::vector<Vector2> m_points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float m_edgeRadius = 0.0f;
};

}  // namespace plat
