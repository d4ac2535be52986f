#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Vector3.h"

namespace plat {

class Camera;
class RectTransform;
class Transform;

// Geometry between screen points and UI rectangles. A null camera means a screen-overlay canvas, whose
// world space is screen pixels.
class RectTransformUtility {
public:
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    // False when the rectangle's plane can not be reached (a degenerate transform).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // The bounds, in `root`'s local space, of the rectangles of `child` and all its descendants.
    static Bounds CalculateRelativeRectTransformBounds(const Transform* root, const Transform* child);
    static Bounds CalculateRelativeRectTransformBounds(const Transform* trans) {
        return CalculateRelativeRectTransformBounds(trans, trans);
    }
};

}  // namespace plat
