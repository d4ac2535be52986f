#include "platform/skeleton/SkeletonAnimation.h"

#include <nlohmann/json.hpp>

#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace plat {

PLAT_REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Update() {
    m_player.Advance(World::Instance().time().elapsed);
}

std::optional<Vector3> SkeletonAnimation::SlotWorldPosition(std::string_view slot) const {
    auto p = m_player.skeleton().SlotPosition(slot);
    if (!p) return std::nullopt;
    return transform()->TransformPoint(Vector3{p->x, p->y, 0.0f});
}

Rect SkeletonAnimation::bounds() const {
    return m_player.data() ? m_player.data()->bounds() : Rect{};
}

Color SkeletonAnimation::color() const {
    return m_player.data() ? m_player.data()->color() : Color::white();
}

bool SkeletonAnimation::ReadField(std::string_view field, const nlohmann::json& value,
                                  TemplateReader& reader) {
    if (auto handled = m_player.ReadField(field, value, reader)) return *handled;
    if (field == "sortingOrder") return reader.Read(value, sortingOrder);
    if (field == "sortingLayerName") return reader.Read(value, sortingLayerName);
    return Component::ReadField(field, value, reader);
}

}  // namespace plat
