#include "platform/engine/ui/ContentSizeFitter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/LayoutElement.h"

namespace plat {

PLAT_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::SetLayoutAxis(int axis) {
    RectTransform* rt = rectTransform();
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (!rt || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutElement::MinSize(gameObject(), axis)
                                                : LayoutElement::PreferredSize(gameObject(), axis);
    const Rect r = rt->rect();
    if ((axis == 0 ? r.width : r.height) != size)
        rt->SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

bool ContentSizeFitter::ReadField(std::string_view f, const nlohmann::json& v, TemplateReader& r) {
    auto fit = [&](FitMode& m) {
        return r.ReadEnum(v, m,
                          {{"Unconstrained", FitMode::Unconstrained},
                           {"MinSize", FitMode::MinSize},
                           {"PreferredSize", FitMode::PreferredSize}});
    };
    if (f == "horizontalFit") return fit(horizontalFit);
    if (f == "verticalFit") return fit(verticalFit);
    return Component::ReadField(f, v, r);
}

}  // namespace plat
