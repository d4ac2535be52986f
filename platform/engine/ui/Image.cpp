/*
 * Builds the mesh of a sprite image, whole or partly filled, and reports the sprite's size as the
 * preferred size. OnPopulateMesh first fits the rectangle to the sprite's proportions if asked,
 * then emits a full quad, a shortened quad for linear fills or a triangle fan for radial ones.
 * RadialSector turns the fill settings into a centre, start angle, sweep and direction, the same
 * values that Sector::Contains tests a point against. Angles are in radians, counter-clockwise
 * from the positive x axis.
 */
#include "platform/engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TemplateReader.h"

namespace plat {

PLAT_REGISTER_COMPONENT(Image);

namespace {
constexpr float kPi = 3.14159265358979f;

// Where a ray from `p` at `angle` leaves the rectangle.
Vector2 RayToEdge(const Rect& r, Vector2 p, float angle) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    // Each axis the ray moves along gives a distance to the edge ahead, and the nearest one wins.
    // From the centre of a 100 by 60 rectangle at angle 0, t is 50. Components close to zero are
    // skipped to avoid a division by almost nothing. `p` must lie within the rectangle, or t could
    // turn negative.
    float t = 1e30f;
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - p.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - p.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - p.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - p.y) / dy);
    if (t > 1e29f) t = 0;
    return {p.x + dx * t, p.y + dy * t};
}
}  // namespace

void Image::SetSprite(const Sprite* s) {
    m_sprite = s;
    SetAllDirty();
}

void Image::SetFillAmount(float v) {
    m_fillAmount = std::clamp(v, 0.0f, 1.0f);
    SetAllDirty();
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!m_sprite || !rt) return;
    // With both anchors at one point, the size delta is the size itself.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(m_sprite->size);
}

float Image::preferredWidth() const {
    return m_sprite ? m_sprite->size.x : 0.0f;
}
float Image::preferredHeight() const {
    return m_sprite ? m_sprite->size.y : 0.0f;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    if (preserveAspect && m_sprite && m_sprite->size.x > 0 && m_sprite->size.y > 0 && r.width > 0 &&
        r.height > 0) {
        const float spriteRatio = m_sprite->size.x / m_sprite->size.y;
        // The longer side is cut and the spare space is split by the pivot. A square sprite in a
        // 200 by 100 rectangle gets a width of 100, and a pivot x of 0.5 moves its left edge by
        // 50.
        if (r.width / r.height > spriteRatio) {
            const float w = r.height * spriteRatio;
            r = {r.x + (r.width - w) * rt->pivot().x, r.y, w, r.height};
        } else {
            const float h = r.width / spriteRatio;
            r = {r.x, r.y + (r.height - h) * rt->pivot().y, r.width, h};
        }
    }
    // Texture coordinates are relative to the whole of r, so a partial fill cuts the sprite off
    // instead of squeezing it. A side of zero length gives 0 rather than a division by zero.
    auto uvOf = [&](Vector2 p) {
        return Vector2(r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0);
    };
    auto add = [&](Vector2 p) { vh.AddVert({p.x, p.y, 0}, color, uvOf(p)); };

    if (type != Type::Filled || m_fillAmount >= 1.0f) {
        add({r.xMin(), r.yMin()});
        add({r.xMin(), r.yMax()});
        add({r.xMax(), r.yMax()});
        add({r.xMax(), r.yMin()});
        vh.AddTriangle(0, 1, 2);
        vh.AddTriangle(2, 3, 0);
        return;
    }
    // An empty fill leaves the mesh without vertices.
    if (m_fillAmount <= 0.0f) return;
    const float f = m_fillAmount;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect q = r;
        if (fillMethod == FillMethod::Horizontal) {
            q.width = r.width * f;
            // Origin 1 keeps the far edge in place: with a width of 200 and f = 0.25, the piece is
            // 50 wide and starts 150 from the left.
            if (fillOrigin == 1) q.x = r.xMax() - q.width;
        } else {
            q.height = r.height * f;
            if (fillOrigin == 1) q.y = r.yMax() - q.height;
        }
        add({q.xMin(), q.yMin()});
        add({q.xMin(), q.yMax()});
        add({q.xMax(), q.yMax()});
        add({q.xMax(), q.yMin()});
        vh.AddTriangle(0, 1, 2);
        vh.AddTriangle(2, 3, 0);
        return;
    }
    // Radial fills: a fan from a centre point, sweeping from the origin edge.
    const Sector sector = RadialSector(fillMethod, fillOrigin, fillClockwise, f, r);
    const Vector2 centre = sector.centre;
    const float start = sector.start, sweep = sector.sweep;
    const float dir = sector.dir;
    add(centre);
    // Each step covers at most 5 degrees, so a sweep of 88 degrees takes 18 triangles; tiny sweeps
    // still get two.
    const int steps = std::max(2, static_cast<int>(std::ceil(sweep / (kPi / 36))));
    for (int i = 0; i <= steps; ++i) {
        const float a = start + dir * sweep * static_cast<float>(i) / static_cast<float>(steps);
        add(RayToEdge(r, centre, a));
        // Vertex 0 is the centre and edge point i is vertex i + 1, so this joins the centre to the
        // last two edge points.
        if (i > 0) vh.AddTriangle(0, i, i + 1);
    }
}

Image::Sector Image::RadialSector(FillMethod method, int fillOrigin, bool clockwise, float f, const Rect& r) {
    Sector s;
    // Wraps any origin into 0 to 3, negative ones included: -1 % 4 is -1, and (-1 + 4) % 4 is 3.
    const int origin = ((fillOrigin % 4) + 4) % 4;
    if (method == FillMethod::Radial360) {
        s.centre = r.center();
        const float starts[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};  // bottom, right, top, left
        s.start = starts[origin];
        s.sweep = 2 * kPi * f;
    } else if (method == FillMethod::Radial180) {
        const Vector2 centres[4] = {{r.center().x, r.yMin()},
                                    {r.xMin(), r.center().y},
                                    {r.center().x, r.yMax()},
                                    {r.xMax(), r.center().y}};
        const float starts[4] = {kPi, kPi / 2, 0.0f, -kPi / 2};
        s.centre = centres[origin];
        s.start = starts[origin];
        s.sweep = kPi * f;
        // Starts from the other end of the same half circle. At origin 0, the bottom centre,
        // clockwise runs from pi over the top to 0, and counter-clockwise from 0 to pi.
        if (!clockwise) s.start -= kPi;
    } else {
        const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
        const float starts[4] = {kPi / 2, 0.0f, -kPi / 2, kPi};
        s.centre = corners[origin];
        s.start = starts[origin];
        s.sweep = kPi / 2 * f;
        // The same shift for a quarter turn keeps the fan inside the rectangle: at the bottom-left
        // corner clockwise runs from pi / 2 to 0, and counter-clockwise from 0 to pi / 2.
        if (!clockwise) s.start -= kPi / 2;
    }
    s.dir = clockwise ? -1.0f : 1.0f;
    return s;
}

bool Image::Sector::Contains(Vector2 p) const {
    const float a = std::atan2(p.y - centre.y, p.x - centre.x);
    // The angle turned since the start, measured in the fill direction and wrapped to a full turn
    // because atan2 jumps at pi. With a clockwise start at pi / 2, a point at angle 0 has turned
    // pi / 2 and is inside once the sweep reaches a quarter turn. Distance is not tested, so a
    // point outside the rectangle can count as inside.
    float turned = std::fmod((a - start) * dir, 2 * kPi);
    if (turned < 0) turned += 2 * kPi;
    return turned <= sweep;
}

void Image::Fields(FieldVisitor& v) {
    v.Sprite("sprite", m_sprite);
    v.Custom("fillAmount", [this](const nlohmann::json& value, TemplateReader& reader) {
        if (!reader.Read(value, m_fillAmount)) return false;
        // The reader writes straight into the member, bypassing SetFillAmount, so its clamp is
        // repeated here.
        m_fillAmount = std::clamp(m_fillAmount, 0.0f, 1.0f);
        return true;
    });
    // "type" names the component in templates, so the image's type is "imageType".
    v.Enum("imageType", type,
           {{"Simple", Type::Simple},
            {"Sliced", Type::Sliced},
            {"Tiled", Type::Tiled},
            {"Filled", Type::Filled}});
    v.Enum("fillMethod", fillMethod,
           {{"Horizontal", FillMethod::Horizontal},
            {"Vertical", FillMethod::Vertical},
            {"Radial90", FillMethod::Radial90},
            {"Radial180", FillMethod::Radial180},
            {"Radial360", FillMethod::Radial360}});
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillClockwise", fillClockwise);
    v.Field("preserveAspect", preserveAspect);
    // Applied by authors with SetNativeSize.
    v.Custom("nativeSize", [](const nlohmann::json& value, TemplateReader&) { return value.is_boolean(); });
    Graphic::Fields(v);
}

}  // namespace plat
