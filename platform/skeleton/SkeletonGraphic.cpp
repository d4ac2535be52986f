#include "platform/skeleton/SkeletonGraphic.h"

#include <nlohmann/json.hpp>

#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace plat {

PLAT_REGISTER_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    m_player.SetData(std::move(data));
    TakeColour();
}

void SkeletonGraphic::Initialize(bool overwrite) {
    m_player.Initialize(overwrite);
    TakeColour();
}

void SkeletonGraphic::TakeColour() {
    if (m_colourSet || !m_player.data()) return;
    color = m_player.data()->color();
    SetAllDirty();
}

void SkeletonGraphic::Update() {
    m_player.Advance(World::Instance().time().elapsed);
}

std::optional<Vector3> SkeletonGraphic::SlotWorldPosition(std::string_view slot) const {
    auto p = m_player.skeleton().SlotPosition(slot);
    if (!p) return std::nullopt;
    return transform()->TransformPoint(Vector3{p->x, p->y, 0.0f});
}

bool SkeletonGraphic::ReadField(std::string_view field, const nlohmann::json& value, TemplateReader& reader) {
    if (auto handled = m_player.ReadField(field, value, reader)) return *handled;
    if (field == "color") m_colourSet = true;
    return Graphic::ReadField(field, value, reader);
}

}  // namespace plat
