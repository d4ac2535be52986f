/*
 * Computes a mask's clipping rectangle from its world corners, and registers both mask components.
 */
#include "platform/engine/ui/RectMask2D.h"

#include <algorithm>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Mask.h"

namespace plat {

PLAT_REGISTER_COMPONENT(RectMask2D);
PLAT_REGISTER_COMPONENT(Mask);

Rect RectMask2D::screenRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    auto c = rt->GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // Corner order can not be relied on once the rectangle is turned or mirrored, so all of them
    // are compared: a unit square turned by 45 degrees gives a box about 1.41 wide.
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void Mask::Fields(FieldVisitor& v) {
    v.Field("showMaskGraphic", showMaskGraphic);
    RectMask2D::Fields(v);
}

}  // namespace plat
