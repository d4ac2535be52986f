/*
 * Resizes a rectangle to the minimum or preferred size that LayoutElement reports for its object.
 * Each call handles one axis: 0 is the width and any other value the height, each with its own fit
 * mode. Unconstrained leaves that axis alone.
 */
#include "platform/engine/ui/ContentSizeFitter.h"

#include "platform/engine/FieldVisitor.h"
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
    // A size that already matches is not written again, so a rectangle that fits is left
    // untouched.
    if ((axis == 0 ? r.width : r.height) != size)
        rt->SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::Fields(FieldVisitor& v) {
    const std::initializer_list<std::pair<const char*, FitMode>> modes = {
        {"Unconstrained", FitMode::Unconstrained},
        {"MinSize", FitMode::MinSize},
        {"PreferredSize", FitMode::PreferredSize}};
    v.Enum("horizontalFit", horizontalFit, modes);
    v.Enum("verticalFit", verticalFit, modes);
    Component::Fields(v);
}

}  // namespace plat
