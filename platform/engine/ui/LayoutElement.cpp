/*
 * Answers what size an object asks for on an axis, for layout groups to use. Each query looks at
 * the object's LayoutElement first; only the preferred size falls back to other components. The
 * object passed in must not be null.
 */
#include "platform/engine/ui/LayoutElement.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/Text.h"

namespace plat {

PLAT_REGISTER_COMPONENT(LayoutElement);

namespace {
// A disabled element counts as absent.
const LayoutElement* ElementOf(const GameObject* o) {
    auto* e = o->GetComponent<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}
}  // namespace

bool LayoutElement::Ignored(const GameObject* o) {
    const LayoutElement* e = ElementOf(o);
    return e && e->ignoreLayout;
}

// The first source found wins: element, group, text, image, then 0. The axes are separate: on a
// Text with only preferredHeight set to 40, the width still comes from the text. A set value of 0
// counts.
float LayoutElement::PreferredSize(const GameObject* o, int axis) {
    if (const LayoutElement* e = ElementOf(o)) {
        const float p = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (p >= 0) return p;
    }
    if (auto* g = o->GetComponent<LayoutGroup>(); g && g->enabled()) return g->PreferredSize(axis);
    if (auto* t = o->GetComponent<Text>(); t && t->enabled())
        return axis == 0 ? t->preferredWidth() : t->preferredHeight();
    if (auto* i = o->GetComponent<Image>(); i && i->enabled())
        return axis == 0 ? i->preferredWidth() : i->preferredHeight();
    return 0.0f;
}

float LayoutElement::MinSize(const GameObject* o, int axis) {
    if (const LayoutElement* e = ElementOf(o)) {
        const float m = axis == 0 ? e->minWidth : e->minHeight;
        if (m >= 0) return m;
    }
    return 0.0f;
}

// May return a negative value for "not set"; callers clamp it to 0 before adding up shares.
float LayoutElement::FlexibleSize(const GameObject* o, int axis) {
    if (const LayoutElement* e = ElementOf(o)) return axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    return -1.0f;
}

void LayoutElement::Fields(FieldVisitor& v) {
    v.Field("ignoreLayout", ignoreLayout);
    v.Field("minWidth", minWidth);
    v.Field("minHeight", minHeight);
    v.Field("preferredWidth", preferredWidth);
    v.Field("preferredHeight", preferredHeight);
    v.Field("flexibleWidth", flexibleWidth);
    v.Field("flexibleHeight", flexibleHeight);
    Component::Fields(v);
}

}  // namespace plat
