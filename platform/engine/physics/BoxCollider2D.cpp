#include "platform/engine/physics/BoxCollider2D.h"

#include <algorithm>

#include "platform/engine/TemplateReader.h"

namespace plat {

PLAT_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::SetSize(Vector2 size) {
    m_size = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    if (IsInSimulation()) Refresh();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    m_edgeRadius = std::max(0.0f, radius);
    if (IsInSimulation()) Refresh();
}

PhysicsShapeId BoxCollider2D::BuildShape(PhysicsWorld& world, PhysicsBodyId body, Vector2 offset,
                                         Vector2 scale, float angle) {
    return world.AddBox(body, Vector2::Scale(m_size, scale), offset, angle, this);
}

bool BoxCollider2D::ReadField(std::string_view field, const nlohmann::json& value, TemplateReader& reader) {
    if (field == "size") return reader.Read(value, m_size);
    if (field == "edgeRadius") return reader.Read(value, m_edgeRadius);
    return Collider2D::ReadField(field, value, reader);
}

}  // namespace plat
