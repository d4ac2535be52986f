/*
 * Supplies the capsule shape for Collider2D. Setters store their value and rebuild a live collider
 * through Refresh; the base's Bind then calls BuildShape, which reconciles size and direction
 * before handing them to the world.
 */
#include "platform/engine/physics/CapsuleCollider2D.h"

#include <algorithm>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/TemplateReader.h"

namespace plat {

PLAT_REGISTER_COMPONENT(CapsuleCollider2D);

void CapsuleCollider2D::SetSize(Vector2 size) {
    m_size = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    if (IsInSimulation()) Refresh();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    m_direction = direction;
    if (IsInSimulation()) Refresh();
}

PhysicsShapeId CapsuleCollider2D::BuildShape(PhysicsWorld& world, PhysicsBodyId body, Vector2 offset,
                                             Vector2 scale, float) {
    // Scaled before the comparison below, since an uneven scale can change which axis is longer.
    Vector2 size = Vector2::Scale(m_size, scale);
    // The direction picks the long axis; the world wrapper reads it from the proportions.
    if (m_direction == CapsuleDirection2D::Vertical && size.x > size.y) size.y = size.x;
    // The short axis is raised, never the long one cut: Horizontal with {0.5, 1} becomes {1, 1}, a
    // circle, while {2, 1} passes unchanged.
    if (m_direction == CapsuleDirection2D::Horizontal && size.y > size.x) size.x = size.y;
    return world.AddCapsule(body, size, offset, this);
}

void CapsuleCollider2D::Fields(FieldVisitor& v) {
    v.Field("size", m_size);
    v.Enum("direction", m_direction,
           {{"Vertical", CapsuleDirection2D::Vertical}, {"Horizontal", CapsuleDirection2D::Horizontal}});
    Collider2D::Fields(v);
}

}  // namespace plat
