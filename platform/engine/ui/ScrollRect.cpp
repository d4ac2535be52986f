/*
 * Moves a content rectangle within a view by drag, wheel, inertia and edge correction. Bounds
 * brings both rectangles into the view's space, and OutOfBounds and the normalized positions are
 * worked out from that. OnBeginDrag stores the start points that OnDrag measures from; LateUpdate
 * tracks the speed during the drag and, after it, glides or springs the content back. LateUpdate
 * is also the one place that reports a changed position, so listeners hear at most once per run,
 * whatever moved the content.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <cmath>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace plat {

PLAT_REGISTER_COMPONENT(ScrollRect);

RectTransform* ScrollRect::view() const {
    RectTransform* v = viewport.get();
    return v ? v : rectTransform();
}

void ScrollRect::Bounds(Rect& c, Rect& v) const {
    RectTransform* vt = view();
    RectTransform* ct = content.get();
    v = vt ? vt->rect() : Rect{};
    // Without content both rectangles are equal, so nothing is out of bounds and the normalized
    // positions are 0.
    c = v;
    if (!vt || !ct) return;
    auto corners = ct->GetWorldCorners();
    const Matrix2D toView = vt->worldToLocalMatrix();
    const Vector2 a = toView.MultiplyPoint({corners[0].x, corners[0].y});
    const Vector2 b = toView.MultiplyPoint({corners[2].x, corners[2].y});
    // Two opposite corners are enough, and min/max puts them in order if a negative scale has
    // swapped them.
    c = Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// How far the content must move to be back inside its limits.
Vector2 ScrollRect::OutOfBounds(Vector2 delta) const {
    Rect c, v;
    Bounds(c, v);
    c.x += delta.x;
    c.y += delta.y;
    Vector2 offset;
    // Returns the signed correction for one axis. With a view of 0 to 100 and content from -250 to
    // 80, the far edge falls short by 20, so the result is +20; content that covers the view gives
    // 0.
    auto axis = [](float cmin, float cmax, float vmin, float vmax) {
        if (cmax - cmin < vmax - vmin) return vmax - cmax;  // smaller than the view: keep it at the top/left
        if (cmin > vmin) return vmin - cmin;
        if (cmax < vmax) return vmax - cmax;
        return 0.0f;
    };
    if (horizontal) {
        const float cw = c.width, vw = v.width;
        // Small content rests at the left, while the lambda would align it to the upper end, which
        // is right only for the vertical axis.
        offset.x = cw < vw ? v.xMin() - c.xMin() : axis(c.xMin(), c.xMax(), v.xMin(), v.xMax());
    }
    if (vertical) offset.y = axis(c.yMin(), c.yMax(), v.yMin(), v.yMax());
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* ct = content.get();
    if (!ct) return;
    Vector2 cur = ct->anchoredPosition();
    // A locked axis keeps its present value, whatever the caller worked out for it.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) ct->SetAnchoredPosition(p);
}

float ScrollRect::horizontalNormalizedPosition() const {
    Rect c, v;
    Bounds(c, v);
    // Content no larger than the view has no range to divide by, so the answer is just 0 or 1.
    if (c.width <= v.width) return v.xMin() > c.xMin() ? 1.0f : 0.0f;
    // Content 300 wide in a view of 100, shifted left by 50, gives 50 / 200 = 0.25.
    return (v.xMin() - c.xMin()) / (c.width - v.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    Rect c, v;
    Bounds(c, v);
    if (c.height <= v.height) return v.yMin() > c.yMin() ? 1.0f : 0.0f;
    return (v.yMin() - c.yMin()) / (c.height - v.height);
}

void ScrollRect::SetHorizontalNormalizedPosition(float n) {
    Rect c, v;
    Bounds(c, v);
    RectTransform* ct = content.get();
    if (!ct) return;
    // The inverse of the getter: 0.25 with 200 to spare wants the content's left edge 50 left of
    // the view's. The anchored position has another origin, so it is moved by the difference
    // instead of being set to `want`. `n` is not clamped.
    const float want = v.xMin() - n * (c.width - v.width);
    const Vector2 p = ct->anchoredPosition();
    ct->SetAnchoredPosition({p.x + (want - c.xMin()), p.y});
    velocity.x = 0;
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
    Rect c, v;
    Bounds(c, v);
    RectTransform* ct = content.get();
    if (!ct) return;
    const float want = v.yMin() - n * (c.height - v.height);
    const Vector2 p = ct->anchoredPosition();
    ct->SetAnchoredPosition({p.x, p.y + (want - c.yMin())});
    // Otherwise a running glide would move the content on from the position just set.
    velocity.y = 0;
}

void ScrollRect::SetNormalizedPosition(Vector2 n) {
    SetHorizontalNormalizedPosition(n.x);
    SetVerticalNormalizedPosition(n.y);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Pressing on a gliding list stops it, even if no drag follows.
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(view(), e.position, e.pressEventCamera,
                                                                  local))
        return;
    m_pointerStart = local;
    m_contentStart = content->anchoredPosition();
    m_prevPosition = m_contentStart;
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_dragging || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(view(), e.position, e.pressEventCamera,
                                                                  local))
        return;
    // Measured from the start of the drag rather than summed from steps, so errors do not build up
    // and a pointer that returns brings the content back with it.
    Vector2 pos = m_contentStart + (local - m_pointerStart);
    const Vector2 cur = content->anchoredPosition();
    // OutOfBounds expects a shift from the present position, not a target.
    Vector2 off = OutOfBounds(pos - cur);
    if (movementType == MovementType::Clamped) {
        pos += off;
    } else if (movementType == MovementType::Elastic) {
        // Beyond the edge the content follows the pointer less and less.
        Rect c, v;
        Bounds(c, v);
        // Turns the distance past the edge into a smaller one that nears `size` but does not reach
        // it: 100 past the edge of a 400 view gives about 48. The sign is kept, and an empty view
        // gives 0 instead of dividing by zero.
        auto rubber = [](float over, float size) {
            return size <= 0
                       ? 0
                       : (1 - (1 / ((std::fabs(over) * 0.55f / size) + 1))) * size * (over < 0 ? -1 : 1);
        };
        // Adding `off` puts the content at its edge; taking away the damped part lets it hang over
        // by that much.
        if (off.x != 0) pos.x = pos.x + off.x - rubber(off.x, v.width);
        if (off.y != 0) pos.y = pos.y + off.y - rubber(off.y, v.height);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, so LateUpdate can carry on with the glide.
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* ct = content.get();
    // During a drag the wheel is ignored, as the next OnDrag would overwrite its move.
    if (!isActiveAndEnabled() || !ct || m_dragging) return;
    Vector2 turn = e.scrollDelta;
    // A list that scrolls one way takes the wheel's larger turn on its own axis.
    if (vertical && !horizontal) turn = {0, std::fabs(turn.x) > std::fabs(turn.y) ? turn.x : turn.y};
    if (horizontal && !vertical) turn = {std::fabs(turn.y) > std::fabs(turn.x) ? turn.y : turn.x, 0};
    // Turning away shows what lies above: the content moves down; turning right shows what lies right.
    Vector2 move{-turn.x * scrollSensitivity, -turn.y * scrollSensitivity};
    // With the content's top 20 above the view's, a move of -60 would leave a gap of 40, so +40 is
    // added and the content moves only 20.
    if (movementType != MovementType::Unrestricted) move += OutOfBounds(move);
    velocity = {};
    SetContentPosition(ct->anchoredPosition() + move);
    e.Use();
}

void ScrollRect::LateUpdate() {
    RectTransform* ct = content.get();
    if (!ct) return;
    const float dt = World::Instance().time().realElapsed;
    Vector2 pos = ct->anchoredPosition();
    if (m_dragging) {
        if (inertia && dt > 0) {
            const Vector2 v = (pos - m_prevPosition) / dt;
            // Blends towards the measured speed, by 0.2 at a dt of 0.02, so a single uneven frame
            // does not decide the speed at release.
            velocity = Vector2::Lerp(velocity, v, std::min(1.0f, dt * 10));
        }
    } else if (dt > 0) {
        const Vector2 off = OutOfBounds({});
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis ? pos.y : pos.x;
            float& vel = axis ? velocity.y : velocity.x;
            const float o = axis ? off.y : off.x;
            if (movementType == MovementType::Elastic && o != 0) {
                // Spring back over about `elasticity` seconds.
                const float k = std::min(1.0f, dt / std::max(elasticity, 1e-3f));
                // With elasticity 0.1 and a dt of 0.02, a fifth of the remaining distance is
                // closed each frame. The cap of 1 on `k` prevents overshoot on long frames.
                p += o * k;
                vel = 0;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.135, a speed of 1000 falls to 135. Speeds under 1 are cut to 0, since the
                // decay alone would not end.
                vel *= std::pow(decelerationRate, dt);
                if (std::fabs(vel) < 1) vel = 0;
                p += vel * dt;
            } else {
                vel = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // The glide above may have crossed an edge; it is pulled back within the same frame,
            // and the speed on that axis is dropped.
            const Vector2 o = OutOfBounds(pos - ct->anchoredPosition());
            pos += o;
            if (o.x != 0) velocity.x = 0;
            if (o.y != 0) velocity.y = 0;
        }
        SetContentPosition(pos);
    }
    // Taken after all movement, so the next drag frame measures just its own step.
    m_prevPosition = ct->anchoredPosition();
    const Vector2 n = normalizedPosition();
    // The stored value starts at (-1, -1), so the first run normally reports too.
    if (n != m_lastNormalized) {
        m_lastNormalized = n;
        onValueChanged.Invoke(n);
    }
}

void ScrollRect::Fields(FieldVisitor& v) {
    v.Ref("content", content);
    v.Ref("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("elasticity", elasticity);
    v.Field("inertia", inertia);
    v.Field("decelerationRate", decelerationRate);
    v.Field("scrollSensitivity", scrollSensitivity);
    v.Enum("movementType", movementType,
           {{"Unrestricted", MovementType::Unrestricted},
            {"Elastic", MovementType::Elastic},
            {"Clamped", MovementType::Clamped}});
    Component::Fields(v);
}

}  // namespace plat
