#pragma once

#include <vector>

#include "platform/engine/physics/Collider2D.h"

namespace plat {

// A circle of `radius` (scaled by the larger of the world scale's x and y).
class CircleCollider2D : public Collider2D {
    PLAT_COMPONENT("CircleCollider2D")
public:
    float radius() const { return m_radius; }
    void SetRadius(float radius);
    void Fields(FieldVisitor& v) override;

protected:
    PhysicsShapeId BuildShape(PhysicsWorld& world, PhysicsBodyId body, Vector2 offset, Vector2 scale,
                              float angle) override;

private:
    float m_radius = 0.5f;
};

}  // namespace plat
