#include "platform/engine/physics/CapsuleCollider2D.h"

#include <algorithm>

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
    Vector2 size = Vector2::Scale(m_size, scale);
    // The direction picks the long axis; the world wrapper reads it from the proportions.
    if (m_direction == CapsuleDirection2D::Vertical && size.x > size.y) size.y = size.x;
    if (m_direction == CapsuleDirection2D::Horizontal && size.y > size.x) size.x = size.y;
    return world.AddCapsule(body, size, offset, this);
}

bool CapsuleCollider2D::ReadField(std::string_view field, const nlohmann::json& value,
                                  TemplateReader& reader) {
    if (field == "size") return reader.Read(value, m_size);
    if (field == "direction") {
        return reader.ReadEnum(
            value, m_direction,
            {{"Vertical", CapsuleDirection2D::Vertical}, {"Horizontal", CapsuleDirection2D::Horizontal}});
    }
    return Collider2D::ReadField(field, value, reader);
}

}  // namespace plat
