/*
 * Gives drawn UI elements their common behaviour: a coloured rectangle as the default mesh, the
 * search for their canvas, and a hit test that ancestors can veto. Both searches start at the
 * object itself and climb towards the root.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/core/FastCast.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace plat {

PLAT_REGISTER_COMPONENT(Graphic);

Canvas* Graphic::canvas() const {
    for (GameObject* o = gameObject(); o; o = o->parent()) {
        // A disabled canvas is skipped and the search goes on above it.
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
    }
    return nullptr;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    // Corners run clockwise from the bottom-left, with texture coordinates from 0 to 1 across the
    // rectangle.
    const UIVertex quad[4] = {{{r.xMin(), r.yMin()}, color, {0, 0}},
                              {{r.xMin(), r.yMax()}, color, {0, 1}},
                              {{r.xMax(), r.yMax()}, color, {1, 1}},
                              {{r.xMax(), r.yMin()}, color, {1, 0}}};
    vh.AddUIVertexQuad(quad);
}

bool Graphic::Raycast(Vector2 sp, Camera* cam) {
    if (!isActiveAndEnabled() || !rectTransform()) return false;
    // The graphic's own rectangle is tested first, so a miss ends before the climb through the
    // ancestors.
    if (!RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), sp, cam)) return false;
    for (GameObject* o = gameObject(); o; o = o->parent()) {
        for (auto& c : o->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* group = FastCast<CanvasGroup>(c.get())) {
                if (!group->blocksRaycasts) return false;
            }
            if (auto* mask = FastCast<RectMask2D>(c.get())) {
                // A mask on the graphic's own object is ignored here; it limits only hits on
                // descendants.
                if (o != gameObject() && !mask->screenRect().Contains(sp)) return false;
            }
            if (auto* filter = FastCast<ICanvasRaycastFilter>(c.get())) {
                if (!filter->IsRaycastLocationValid(sp, cam)) return false;
            }
        }
        // Checked after this object's components, so groups, filters and masks on the canvas
        // object itself still apply.
        if (auto* cv = o->GetComponent<Canvas>(); cv && cv->enabled() && cv->overrideSorting()) {
            // Groups above a canvas that sorts on its own still count; filters and masks do not.
            return CanvasGroup::BlocksRaycastsFor(o->parent());
        }
    }
    return true;
}

void Graphic::SetAllDirty() {
    RectTransform::MarkLayoutDirty(gameObject());
}

void Graphic::Fields(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
    v.Field("material", material);
    Component::Fields(v);
}

}  // namespace plat
