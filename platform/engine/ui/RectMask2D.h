#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"

namespace plat {

class Camera;

// Clips drawing and pointer hits of its descendants to its rectangle.
class RectMask2D : public Component {
    PLAT_COMPONENT("RectMask2D")
public:
    // The screen-space rectangle (axis-aligned bounds of the corners).
    Rect screenRect() const;
};

}  // namespace plat
