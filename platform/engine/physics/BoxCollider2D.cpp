/*
 * Supplies the box shape for Collider2D: setters store the value and rebuild through Refresh only
 * while the collider is live, otherwise the next Bind picks it up.
 */
#include "platform/engine/physics/BoxCollider2D.h"

#include <algorithm>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/TemplateReader.h"

namespace plat {

PLAT_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::SetSize(Vector2 size) {
    // A negative side becomes 0, so {-1, 2} is stored as {0, 2}.
    m_size = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    if (IsInSimulation()) Refresh();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    m_edgeRadius = std::max(0.0f, radius);
    if (IsInSimulation()) Refresh();
}

PhysicsShapeId BoxCollider2D::BuildShape(PhysicsWorld& world, PhysicsBodyId body, Vector2 offset,
                                         Vector2 scale, float angle) {
    // Bind passes the scale as absolute values, so a mirrored object keeps positive sides: size
    // {1, 2} at world scale {-3, 1} gives {3, 2}.
    return world.AddBox(body, Vector2::Scale(m_size, scale), offset, angle, this);
}

void BoxCollider2D::Fields(FieldVisitor& v) {
    v.Field("size", m_size);
    v.Field("edgeRadius", m_edgeRadius);
    Collider2D::Fields(v);
}

}  // namespace plat
