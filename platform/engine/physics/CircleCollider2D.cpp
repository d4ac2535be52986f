#include "platform/engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "platform/engine/TemplateReader.h"

namespace plat {

PLAT_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::SetRadius(float radius) {
    m_radius = std::max(0.0f, radius);
    if (IsInSimulation()) Refresh();
}

PhysicsShapeId CircleCollider2D::BuildShape(PhysicsWorld& world, PhysicsBodyId body, Vector2 offset,
                                            Vector2 scale, float) {
    return world.AddCircle(body, m_radius * std::max(scale.x, scale.y), offset, this);
}

bool CircleCollider2D::ReadField(std::string_view field, const nlohmann::json& value,
                                 TemplateReader& reader) {
    if (field == "radius") return reader.Read(value, m_radius);
    return Collider2D::ReadField(field, value, reader);
}

}  // namespace plat
