/*
 * Places a skeleton's bones and parts and works out the colour an animation gives them.
 * ComputePose makes one matrix per bone, and PartPolygon puts a part's outline through one of
 * those, while TintAt reads the colour for the same animation time. BonePosition and SlotPosition
 * take a separate path through the set-up values alone, so a playing animation doesn't move what
 * they return. Both paths apply scaleX and scaleY last, outside the root bone.
 */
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
    // Only the bone's own offset counts at the start, since its rotation and scale don't move its
    // origin. A child at (1, 0) under a parent at (2, 0) turned by 90 degrees ends at (2, 1).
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

namespace {

// Linear interpolation between the keys around `time`; the first and last keys hold outside them.
SkeletonData::BoneKey Sample(const std::vector<SkeletonData::BoneKey>& keys, float time) {
    // Needs at least one key, which Parse ensures by dropping empty timelines.
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto& a = keys[i - 1];
        const auto& b = keys[i];
        // A time equal to b.time stays in this segment with k = 1, so of two keys at time 1 the
        // first holds at 1 and the second takes over right after.
        if (time > b.time) continue;
        const float span = b.time - a.time;
        const float k = span > 0 ? (time - a.time) / span : 1.0f;
        // Rotation is mixed as a plain number: 350 to 10 turns back through 180, not forward
        // through 0.
        auto mix = [k](float x, float y) { return x + (y - x) * k; };
        return {time,
                mix(a.x, b.x),
                mix(a.y, b.y),
                mix(a.rotation, b.rotation),
                mix(a.scaleX, b.scaleX),
                mix(a.scaleY, b.scaleY)};
    }
    return keys.back();
}

}  // namespace

void Skeleton::ComputePose(const SkeletonData::Animation* animation, float time,
                           std::vector<Matrix2D>& out) const {
    out.clear();
    if (!m_data) return;
    const auto& bones = m_data->bones();
    out.resize(bones.size());
    // Goes only on bones without a parent; children get it through their parent's matrix, so
    // applying it to each bone would scale them repeatedly.
    const Matrix2D flip = Matrix2D::TRS({0, 0}, 0, {scaleX, scaleY});
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const auto& bone = bones[i];
        SkeletonData::BoneKey key;
        if (animation) {
            for (const auto& line : animation->bones) {
                if (line.bone == static_cast<int>(i)) {
                    key = Sample(line.keys, time);
                    break;
                }
            }
        }
        // Keys are changes to the set-up pose: offsets and rotation add, scales multiply. A set-up
        // rotation of 30 with a key of 15 gives 45, and a scale of 2 with a key of 0.5 gives 1.
        const Matrix2D local = Matrix2D::TRS({bone.x + key.x, bone.y + key.y}, bone.rotation + key.rotation,
                                             {bone.scaleX * key.scaleX, bone.scaleY * key.scaleY});
        // Parents come before their children in the data.
        out[i] = bone.parent >= 0 ? out[bone.parent] * local : flip * local;
    }
}

void Skeleton::PartPolygon(const SkeletonData::Attachment& part, const Matrix2D& bone,
                           std::vector<Vector2>& out) {
    out.clear();
    const float hw = part.width * 0.5f, hh = part.height * 0.5f;
    switch (part.shape) {
        case SkeletonData::Shape::Box:
        case SkeletonData::Shape::Sprite:
            // The corner order matters: Fan pairs these points with texture corners by index and
            // measures the sprite's size along the edges 0-3 and 0-1.
            out = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
            break;
        case SkeletonData::Shape::Triangle:
            out = {{-hw, -hh}, {0, hh}, {hw, -hh}};
            break;
        case SkeletonData::Shape::Ellipse:
            for (int i = 0; i < 16; ++i) {
                const float a = static_cast<float>(i) * 6.2831853f / 16.0f;
                out.push_back({std::cos(a) * hw, std::sin(a) * hh});
            }
            break;
    }
    const Matrix2D m = bone * Matrix2D::TRS({part.x, part.y}, part.rotation, {1, 1});
    for (Vector2& p : out) p = m.MultiplyPoint(p);
}

Color Skeleton::TintAt(const SkeletonData::Animation* animation, float time) {
    // White leaves colours as they are when DrawWorld multiplies by it.
    if (!animation || animation->tint.empty()) return Color::white();
    const auto& keys = animation->tint;
    if (time <= keys.front().time) return keys.front().color;
    if (time >= keys.back().time) return keys.back().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const auto& a = keys[i - 1];
        const auto& b = keys[i];
        const float span = b.time - a.time;
        const float k = span > 0 ? (time - a.time) / span : 1.0f;
        return Color(a.color.r + (b.color.r - a.color.r) * k, a.color.g + (b.color.g - a.color.g) * k,
                     a.color.b + (b.color.b - a.color.b) * k, a.color.a + (b.color.a - a.color.a) * k);
    }
    return keys.back().color;
}

}  // namespace plat
