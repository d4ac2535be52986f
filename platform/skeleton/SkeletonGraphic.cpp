/*
 * Draws a skeleton as UI triangles. Update advances the player's tracks by the world's elapsed
 * time, and OnPopulateMesh reads track 0's current entry, computes the bone pose at that entry's
 * animation time and adds each attachment's outline to the mesh, scaled into the rectangle. New
 * data passes through TakeColour, which copies the data's colour unless Fields has already seen
 * one in the template.
 */
#include "platform/skeleton/SkeletonGraphic.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/RectTransform.h"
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
    // Returns early while there is no data, so both ways of getting data call this after the
    // player has it.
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

void SkeletonGraphic::OnPopulateMesh(VertexHelper& vh) {
    const auto& data = m_player.data();
    if (!data || data->attachments().empty()) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    vh.Clear();
    const Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
    const Rect b = data->bounds();
    // Flat bounds would divide by zero in the scale below; the mesh is already cleared, so nothing
    // is drawn.
    if (b.width <= 0 || b.height <= 0) return;
    // The smaller ratio keeps the proportions. A 200 by 100 rectangle with bounds of 2 by 4 gives
    // min(100, 25) = 25, so the skeleton covers 50 by 100, centred across the width.
    const float scale = std::min(r.width / b.width, r.height / b.height);
    auto toRect = [&](Vector2 p) {
        return Vector3{r.x + r.width * 0.5f + (p.x - (b.x + b.width * 0.5f)) * scale,
                       r.yMin() + (p.y - b.y) * scale, 0};
    };
    float time = 0;
    auto entry = m_player.state().GetCurrent(0);
    const SkeletonData::Animation* animation = entry ? entry->animation() : nullptr;
    if (entry) time = entry->animationTime();
    std::vector<Matrix2D> pose;
    m_player.skeleton().ComputePose(animation, time, pose);
    // The data's colour tints the placeholder only; a colour the template set tints the parts.
    const Color tint = Skeleton::TintAt(animation, time) * (m_colourSet ? color : Color::white());
    std::vector<Vector2> outline;
    for (const auto& part : data->attachments()) {
        // The part gives a slot, the slot a bone, and the bone's index picks the matrix in the
        // pose.
        Skeleton::PartPolygon(part, pose[data->slots()[part.slot].bone], outline);
        const int start = vh.currentVertCount();
        const Color c = part.ColorFor(m_player.skeleton().skinName()) * tint;
        for (Vector2 p : outline) vh.AddVert(toRect(p), c, {0.5f, 0.5f});
        // A fan around the first vertex: four corners give (0, 1, 2) and (0, 2, 3). This needs a
        // convex outline.
        for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
            vh.AddTriangle(start, start + i, start + i + 1);
    }
}

void SkeletonGraphic::Fields(FieldVisitor& v) {
    m_player.Fields(v);
    // A colour the template sets is kept over the skeleton's own.
    if (v.Reads("color")) m_colourSet = true;
    Graphic::Fields(v);
}

}  // namespace plat
