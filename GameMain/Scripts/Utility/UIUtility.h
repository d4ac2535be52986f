#pragma once

#include "platform/engine/Vector3.h"

namespace plat {
class GameObject;
class Transform;
}  // namespace plat

namespace Varnel {

// Layout refresh and a drawn line for the progression screens.
class UIUtility {
public:
    // Rebuilds, children before parents, the layout of every content-size fitter below `transform` whose
    // objects are active themselves; a missing or inactive transform does nothing.
    static void RefreshContentFitters(plat::Transform* transform);
    static void RefreshContentFitter(plat::Transform* transform);
    // Makes `line` an opaque black bar 4 units wide from `startPos` to `endPos` (at least 1 long), turned
    // about the forward axis by the signed angle from straight down to the segment.
    static void DrawLine(plat::GameObject* line, plat::Vector3 startPos, plat::Vector3 endPos);
};

}  // namespace Varnel
