#include "platform/engine/ui/RectMask2D.h"

#include <algorithm>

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
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

bool Mask::ReadField(std::string_view f, const nlohmann::json& v, TemplateReader& r) {
    if (f == "showMaskGraphic") return r.Read(v, showMaskGraphic);
    return RectMask2D::ReadField(f, v, r);
}

}  // namespace plat
