/*
 * Converts points between screen, world and a rectangle's local space, and measures the bounds of
 * a whole subtree. Screen points first become world points, through the camera or unchanged
 * without one, and then go through the rectangle's inverse matrix. The hit test builds on that
 * local conversion. Null rectangles give false or empty bounds instead of an error.
 */
#include "platform/engine/ui/RectTransformUtility.h"

#include <limits>

#include "platform/core/FastCast.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"

namespace plat {

namespace {
Vector3 ScreenToWorld(const Camera* cam, Vector2 sp) {
    return cam ? cam->ScreenToWorldPoint({sp.x, sp.y, 0}) : Vector3(sp.x, sp.y, 0);
}
}  // namespace

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 sp,
                                                        const Camera* cam) {
    Vector2 local;
    if (!rect || !ScreenPointToLocalPointInRectangle(rect, sp, cam, local)) return false;
    const Rect r = rect->rect();
    // All four edges count as inside, so a point on the shared edge of two touching rectangles
    // hits both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 sp,
                                                              const Camera* cam, Vector2& local) {
    if (!rect) return false;
    const Matrix2D m = rect->localToWorldMatrix();
    // A zero scale on either axis makes the determinant 0, and such a matrix has no inverse;
    // `local` is then left unwritten.
    if (m.Determinant() == 0.0f) return false;
    const Vector3 w = ScreenToWorld(cam, sp);
    local = m.Inverse().MultiplyPoint({w.x, w.y});
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 sp,
                                                              const Camera* cam, Vector3& world) {
    if (!rect) return false;
    world = ScreenToWorld(cam, sp);
    // Only x and y come from the screen point; the depth is the rectangle's own.
    world.z = rect->position().z;
    return true;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 w) {
    if (!cam) return {w.x, w.y};
    const Vector3 s = cam->WorldToScreenPoint(w);
    return {s.x, s.y};
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform* root,
                                                                  const Transform* child) {
    if (!root || !child) return {};
    const Matrix2D toRoot = root->worldToLocalMatrix();
    const float big = std::numeric_limits<float>::max();
    // The limits start inside out, so the first corner replaces both of them.
    Vector3 lo{big, big, 0}, hi{-big, -big, 0};
    bool any = false;
    struct Walk {
        static void Visit(const Transform* t, const Matrix2D& toRoot, Vector3& lo, Vector3& hi, bool& any) {
            // A plain Transform adds no corners of its own, but its children are still visited.
            // Inactive objects count too, as nothing here checks for them.
            if (auto* rt = FastCast<const RectTransform>(t)) {
                for (auto& c : rt->GetWorldCorners()) {
                    const Vector2 p = toRoot.MultiplyPoint({c.x, c.y});
                    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), 0};
                    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), 0};
                    any = true;
                }
            }
            for (int i = 0; i < t->childCount(); ++i) Visit(t->GetChild(i), toRoot, lo, hi, any);
        }
    };
    Walk::Visit(child, toRoot, lo, hi, any);
    Bounds b;
    // Without a single rectangle, lo and hi still hold their inside-out start values, so the
    // default bounds are returned instead.
    if (any) b.SetMinMax(lo, hi);
    return b;
}

}  // namespace plat
