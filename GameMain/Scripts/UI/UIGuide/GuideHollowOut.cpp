/*
 * Draws the mask as a frame of triangles round a hole and decides which screen points it takes.
 * CalcBounds turns the target and the mask into two pairs of corners, OnPopulateMesh builds the
 * mesh from those stored corners, and IsRaycastLocationValid works from the target itself. The
 * corners are only as fresh as the last CalcBounds, which runs in Awake and, with realtimeRefresh
 * on, in each Update.
 */
#include "GameMain/Scripts/UI/UIGuide/GuideHollowOut.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(GuideHollowOut);

void GuideHollowOut::Awake() {
    outer_trans = rectTransform();
    CalcBounds();
}

void GuideHollowOut::Update() {
    if (!realtimeRefresh) return;
    // CalcBounds only stores corners and marks nothing for redrawing, so the dirty calls have to
    // follow it.
    CalcBounds();
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void GuideHollowOut::CalcBounds() {
    plat::RectTransform* inner = inner_trans.get();
    plat::RectTransform* outer = outer_trans.get();
    if (!inner || !outer) return;
    // The target is measured in the mask's own space, so both corner pairs share one origin. A
    // centre of (100, 50) with extents (40, 20) gives inner_rt (140, 70) and inner_lb (60, 30).
    const plat::Bounds b = plat::RectTransformUtility::CalculateRelativeRectTransformBounds(outer, inner);
    inner_rt = {b.center.x + b.extents.x, b.center.y + b.extents.y};
    inner_lb = {b.center.x - b.extents.x, b.center.y - b.extents.y};
    const plat::Rect r = outer->rect();
    outer_rt = {r.xMin() + r.width, r.yMin() + r.height};
    outer_lb = {r.xMin(), r.yMin()};
}

void GuideHollowOut::PopulateWithHole(plat::VertexHelper& vh, plat::Color color, plat::Vector2 outerLb,
                                      plat::Vector2 outerRt, plat::Vector2 innerLb, plat::Vector2 innerRt) {
    vh.Clear();
    const plat::Vector2 corners[8] = {{outerLb.x, outerLb.y}, {outerLb.x, outerRt.y}, {outerRt.x, outerRt.y},
                                      {outerRt.x, outerLb.y}, {innerLb.x, innerLb.y}, {innerLb.x, innerRt.y},
                                      {innerRt.x, innerRt.y}, {innerRt.x, innerLb.y}};
    // Vertices 0 to 3 are the outer corners and 4 to 7 the inner ones, both clockwise from bottom
    // left; the triangle indices below depend on this order.
    for (const plat::Vector2& c : corners) vh.AddVert({c.x, c.y, 0}, color, {0, 0});
    // Left, top, right and bottom bands; the hole itself has no triangles. The bands wind both ways,
    // which the canvas draws alike.
    vh.AddTriangle(0, 1, 4);
    vh.AddTriangle(1, 4, 5);
    vh.AddTriangle(1, 5, 2);
    vh.AddTriangle(2, 5, 6);
    vh.AddTriangle(2, 6, 3);
    vh.AddTriangle(6, 3, 7);
    vh.AddTriangle(4, 7, 3);
    vh.AddTriangle(0, 4, 3);
}

void GuideHollowOut::OnPopulateMesh(plat::VertexHelper& vh) {
    if (!inner_trans) {
        plat::Graphic::OnPopulateMesh(vh);
        return;
    }
    PopulateWithHole(vh, color, outer_lb, outer_rt, inner_lb, inner_rt);
}

bool GuideHollowOut::IsRaycastLocationValid(plat::Vector2 screenPoint, plat::Camera* eventCamera) {
    plat::RectTransform* inner = inner_trans.get();
    // Without a target there is no hole, so the mask takes the point, as it does everywhere under
    // alwaysFilter.
    if (!inner || alwaysFilter) {
        m_isFilter = true;
        return true;
    }
    // The target's live rectangle decides, so a stale drawn hole still lets the target's taps through.
    m_isFilter = !plat::RectTransformUtility::RectangleContainsScreenPoint(inner, screenPoint, eventCamera);
    return m_isFilter;
}

void GuideHollowOut::Fields(plat::FieldVisitor& v) {
    v.Field("realtimeRefresh", realtimeRefresh);
    v.Field("alwaysFilter", alwaysFilter);
    plat::Graphic::Fields(v);
}

}  // namespace Varnel
