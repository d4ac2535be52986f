/*
 * Supplies the circle shape for Collider2D, rebuilding it through Refresh when the radius changes
 * on a live collider.
 */
#include "platform/engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/TemplateReader.h"

namespace plat {

PLAT_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::SetRadius(float radius) {
    m_radius = std::max(0.0f, radius);
    if (IsInSimulation()) Refresh();
}

PhysicsShapeId CircleCollider2D::BuildShape(PhysicsWorld& world, PhysicsBodyId body, Vector2 offset,
                                            Vector2 scale, float) {
    // A circle cannot stretch, so the larger axis wins: radius 0.5 at scale {2, 3} gives 1.5.
    // Turning it about its centre changes nothing, so the angle is unused.
    return world.AddCircle(body, m_radius * std::max(scale.x, scale.y), offset, this);
}

void CircleCollider2D::Fields(FieldVisitor& v) {
    v.Field("radius", m_radius);
    Collider2D::Fields(v);
}

}  // namespace plat
