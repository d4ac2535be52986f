/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position
 * measured against the parent, and records which objects need layout. Neither result is cached
 * here: rect() and localPosition() ask for the parent's rectangle on each call, which climbs until
 * a parent is not a RectTransform. The setters finish in OnChanged, which raises the version and
 * marks the object. Marks are stamps of the current pass number, so the file-level counters are
 * shared by all objects.
 */
#include "platform/engine/RectTransform.h"

#include <nlohmann/json.hpp>

#include "platform/core/FastCast.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"

namespace plat {

PLAT_REGISTER_COMPONENT(RectTransform);

namespace {
unsigned s_layoutGeneration = 1;
unsigned s_layoutPass = 1;
// Starts true, so the first pass treats everything as dirty.
bool s_layoutAll = true;
}  // namespace

unsigned RectTransform::LayoutGeneration() {
    return s_layoutGeneration;
}
void RectTransform::MarkLayoutDirty() {
    ++s_layoutGeneration;
    s_layoutAll = true;
}
void RectTransform::MarkLayoutDirty(GameObject* o, bool newGeneration) {
    if (newGeneration) ++s_layoutGeneration;
    if (!o) return;
    o->m_layoutSelf = s_layoutPass;
    // Ancestors get a separate stamp saying that something below them changed. The climb stops at
    // the first one already stamped in this pass, counting on those above it having been stamped
    // then too.
    for (GameObject* p = o->m_parent; p && p->m_layoutBelow != s_layoutPass; p = p->m_parent)
        p->m_layoutBelow = s_layoutPass;
}
unsigned RectTransform::LayoutPass() {
    return s_layoutPass;
}
bool RectTransform::LayoutAllDirty() {
    return s_layoutAll;
}
void RectTransform::EndLayoutPass() {
    // Raising the number makes all existing stamps stale at once, without visiting the objects.
    ++s_layoutPass;
    s_layoutAll = false;
}
void RectTransform::OnChanged() {
    ++m_version;
    MarkLayoutDirty(gameObject());
}

void RectTransform::SetAnchorMin(Vector2 v) {
    m_anchorMin = v;
    OnChanged();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    m_anchorMax = v;
    OnChanged();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    m_anchoredPosition = v;
    OnChanged();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    m_sizeDelta = v;
    OnChanged();
}
void RectTransform::SetPivot(Vector2 v) {
    m_pivot = v;
    OnChanged();
}

Vector2 RectTransform::offsetMin() const {
    return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot);
}
Vector2 RectTransform::offsetMax() const {
    return m_anchoredPosition + Vector2::Scale(m_sizeDelta, Vector2::one() - m_pivot);
}
void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the minimum corner and leaves offsetMax as it was: the size gives up the offset and
    // the pivot takes its share. With pivot 0.5 and an offset of 10, the size delta drops by 10
    // and the anchored position rises by 5.
    const Vector2 offset = v - offsetMin();
    m_sizeDelta -= offset;
    m_anchoredPosition += Vector2::Scale(offset, Vector2::one() - m_pivot);
    OnChanged();
}
void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    m_sizeDelta += offset;
    m_anchoredPosition += Vector2::Scale(offset, m_pivot);
    OnChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    bool hasParent = false;
    const Rect pr = ParentRect(hasParent);
    if (axis == Axis::Horizontal) {
        // The anchors already span part of the parent, so the delta holds the rest: parent width
        // 200, anchors 0.25 to 0.75 and size 120 give 120 - 100 = 20.
        m_sizeDelta.x = size - (hasParent ? pr.width * (m_anchorMax.x - m_anchorMin.x) : 0.0f);
    } else {
        m_sizeDelta.y = size - (hasParent ? pr.height * (m_anchorMax.y - m_anchorMin.y) : 0.0f);
    }
    OnChanged();
}

Rect RectTransform::ParentRect(bool& hasParent) const {
    Transform* p = parent();
    auto* rp = p ? FastCast<RectTransform>(p) : nullptr;
    hasParent = rp != nullptr;
    return rp ? rp->rect() : Rect{};
}

// The pivot picks the point between the anchors: a parent from x -100 with width 200, anchors 0
// and 1 and pivot 0.25 give -50.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    return {pr.x + pr.width * (m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x),
            pr.y + pr.height * (m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y)};
}

Rect RectTransform::rect() const {
    bool hasParent = false;
    const Rect pr = ParentRect(hasParent);
    float w = m_sizeDelta.x, h = m_sizeDelta.y;
    if (hasParent) {
        w += pr.width * (m_anchorMax.x - m_anchorMin.x);
        h += pr.height * (m_anchorMax.y - m_anchorMin.y);
    }
    // The corner is offset by the pivot's share so that the pivot lands on the origin: width 180
    // with pivot 0.5 starts at -90.
    return {-m_pivot.x * w, -m_pivot.y * h, w, h};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
            Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    const Matrix2D m = localToWorldMatrix();
    const float z = position().z;
    for (auto& p : c) {
        const Vector2 w = m.MultiplyPoint({p.x, p.y});
        // The 2D matrix carries no depth, so all four corners take the object's own world z.
        p = {w.x, w.y, z};
    }
    return c;
}

Vector3 RectTransform::localPosition() const {
    bool hasParent = false;
    const Rect pr = ParentRect(hasParent);
    if (!hasParent) return m_localPosition;
    const Vector2 ref = AnchorReference(pr);
    return {ref.x + m_anchoredPosition.x, ref.y + m_anchoredPosition.y, m_localPosition.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    bool hasParent = false;
    const Rect pr = ParentRect(hasParent);
    m_localPosition = p;
    // The inverse of localPosition(): subtracting the reference point makes a later read give back
    // p while the parent's rectangle stays the same.
    m_anchoredPosition = hasParent ? Vector2(p.x, p.y) - AnchorReference(pr) : Vector2(p.x, p.y);
    OnChanged();
}

void RectTransform::Fields(FieldVisitor& v) {
    v.Field("anchorMin", m_anchorMin);
    v.Field("anchorMax", m_anchorMax);
    v.Field("anchoredPosition", m_anchoredPosition);
    v.Field("sizeDelta", m_sizeDelta);
    v.Field("pivot", m_pivot);
    v.Field("localScale", m_localScale);
    v.Field("localRotationZ", m_localEulerZ);
    v.Field("z", m_localPosition.z);
    // Anchors at both corners of the parent with no margin: a common authoring shorthand.
    v.Custom("stretch", [this](const nlohmann::json& value, TemplateReader&) {
        // A value that is not a boolean is refused; false is accepted and changes nothing.
        if (!value.is_boolean()) return false;
        if (value.get<bool>()) {
            m_anchorMin = {0, 0};
            m_anchorMax = {1, 1};
            m_sizeDelta = {0, 0};
            m_anchoredPosition = {0, 0};
        }
        return true;
    });
    Component::Fields(v);
}

}  // namespace plat
