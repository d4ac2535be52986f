#include "platform/skeleton/Skeleton.h"

#include <cmath>

#include "platform/core/Log.h"

namespace plat {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {}

bool Skeleton::SetSkin(std::string_view name) {
    if (!m_data || !m_data->HasSkin(name)) {
        Log::Error("Skin not found: {} (skeleton '{}')", name,
                   m_data ? m_data->source() : std::string("none"));
        return false;
    }
    m_skin = std::string(name);
    return true;
}

bool Skeleton::HasSlot(std::string_view name) const {
    return m_data && m_data->FindSlot(name) >= 0;
}

Vector2 Skeleton::BonePosition(int bone) const {
    if (!m_data || bone < 0 || bone >= static_cast<int>(m_data->bones().size())) return {};
    // Walk up to the root: each parent rotates and scales its child's offset.
    const auto& bones = m_data->bones();
    Vector2 p{bones[bone].x, bones[bone].y};
    for (int b = bones[bone].parent; b >= 0; b = bones[b].parent) {
        const auto& parent = bones[b];
        float r = parent.rotation * 3.14159265358979f / 180.0f;
        Vector2 s{p.x * parent.scaleX, p.y * parent.scaleY};
        p = Vector2{s.x * std::cos(r) - s.y * std::sin(r), s.x * std::sin(r) + s.y * std::cos(r)} +
            Vector2{parent.x, parent.y};
    }
    return {p.x * scaleX, p.y * scaleY};
}

std::optional<Vector2> Skeleton::SlotPosition(std::string_view slot) const {
    if (!m_data) return std::nullopt;
    int index = m_data->FindSlot(slot);
    if (index < 0) return std::nullopt;
    return BonePosition(m_data->slots()[index].bone);
}

}  // namespace plat
