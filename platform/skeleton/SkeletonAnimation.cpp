/*
 * Advances a skeleton with the world's clock and turns its current pose into draw commands. Update
 * moves the player forward; DrawWorld asks CurrentAnimation for track 0's animation and time and
 * hands the same pair to ComputePose and TintAt, so shape and colour agree. Each outline goes from
 * skeleton space through the object's transform and the camera to the screen, where Fan cuts it
 * into triangles.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/draw/DrawList.h"
#include "platform/tween/TweenOwnerScope.h"

namespace plat {

PLAT_REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Update() {
    // Set before Advance and kept until Update returns, so it covers handlers that run inside
    // Advance. Without a callbackOwner the owner already in force is passed on.
    TweenOwnerScope scope(callbackOwner ? callbackOwner : TweenOwnerScope::Current());
    m_player.Advance(World::Instance().time().elapsed);
}

const SkeletonData::Animation* SkeletonAnimation::CurrentAnimation(float& time) const {
    auto entry = m_player.state().GetCurrent(0);
    if (!entry || !entry->animation()) return nullptr;
    time = entry->animationTime();
    return entry->animation();
}

std::optional<Vector3> SkeletonAnimation::SlotWorldPosition(std::string_view slot) const {
    // Uses the set-up pose, so the point follows the object but not the playing animation.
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

namespace {

void Fan(const std::vector<Vector2>& screen, Color color, DrawList& out, const Sprite* sprite = nullptr) {
    DrawCommand cmd;
    static const Vector2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Only a sprite's four corners get texture corners; other points sample the middle.
    for (std::size_t i = 0; i < screen.size(); ++i)
        cmd.vertices.push_back({screen[i], color, sprite && i < 4 ? kCorners[i] : Vector2{0.5f, 0.5f}});
    if (sprite) {
        cmd.sprite = sprite;
        cmd.textureSize = {Vector2::Distance(screen[0], screen[3]), Vector2::Distance(screen[0], screen[1])};
    }
    // Triangles share point 0, so four points give (0, 1, 2) and (0, 2, 3). This fits convex
    // outlines only.
    for (int i = 1; i + 1 < static_cast<int>(screen.size()); ++i) {
        cmd.indices.insert(cmd.indices.end(), {0, i, i + 1});
    }
    out.commands.push_back(std::move(cmd));
}

}  // namespace

void SkeletonAnimation::DrawWorld(const Camera& camera, DrawList& out) const {
    const auto& data = m_player.data();
    if (!data) return;
    const Transform* t = transform();
    auto toScreen = [&](Vector2 p) {
        const Vector3 s = camera.WorldToScreenPoint(t->TransformPoint(Vector3{p.x, p.y, 0.0f}));
        return Vector2{s.x, s.y};
    };
    std::vector<Vector2> screen;
    if (data->attachments().empty()) {
        const Rect b = data->bounds();
        for (Vector2 p : {Vector2{b.xMin(), b.yMin()}, Vector2{b.xMin(), b.yMax()},
                          Vector2{b.xMax(), b.yMax()}, Vector2{b.xMax(), b.yMin()}})
            screen.push_back(toScreen(p));
        Fan(screen, data->color() * tint, out);
        return;
    }
    // CurrentAnimation leaves this alone when nothing plays, so it needs a value here.
    float time = 0.0f;
    const SkeletonData::Animation* animation = CurrentAnimation(time);
    std::vector<Matrix2D> pose;
    m_player.skeleton().ComputePose(animation, time, pose);
    const Color animTint = Skeleton::TintAt(animation, time) * tint;
    const std::string& skin = m_player.skeleton().skinName();
    std::vector<Vector2> outline;
    for (const auto& part : data->attachments()) {
        // Neither index is checked here: Parse refuses attachments with unknown slots and slots
        // with unknown bones, and pose has to come from the same data to hold one matrix per bone.
        Skeleton::PartPolygon(part, pose[data->slots()[part.slot].bone], outline);
        screen.clear();
        for (Vector2 p : outline) screen.push_back(toScreen(p));
        Fan(screen, part.ColorFor(skin) * animTint, out,
            part.shape == SkeletonData::Shape::Sprite ? part.sprite : nullptr);
    }
}

void SkeletonAnimation::Fields(FieldVisitor& v) {
    m_player.Fields(v);
    v.Field("sortingOrder", sortingOrder);
    v.Field("sortingLayerName", sortingLayerName);
    Component::Fields(v);
}

}  // namespace plat
