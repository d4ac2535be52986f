/*
 * Draws the same holed mesh as GuideHollowOut, but takes the hole from a world object's collider
 * projected through the main camera. CalcBounds fills the corners and OnPopulateMesh hands them to
 * the shared PopulateWithHole. Moving the object or the camera shifts the drawn hole only after
 * another CalcBounds and a redraw, which Update does while realtimeRefresh is on.
 */
#include "GameMain/Scripts/UI/UIGuide/HollowOutRoom.h"

#include "GameMain/Scripts/UI/UIGuide/GuideHollowOut.h"
#include "platform/engine/Camera.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/physics/BoxCollider2D.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(HollowOutRoom);

void HollowOutRoom::Awake() {
    outer_trans = rectTransform();
    CalcBounds();
}

void HollowOutRoom::Update() {
    if (!realtimeRefresh) return;
    CalcBounds();
    SetAllDirty();
}

void HollowOutRoom::CalcBounds() {
    plat::Transform* target = inner_trans.get();
    plat::RectTransform* outer = outer_trans.get();
    if (!target || !outer) return;
    auto* box = target->gameObject()->GetComponent<plat::BoxCollider2D>();
    plat::Camera* camera = plat::Camera::main();
    // Lacking a collider or a main camera, the hole keeps its last corners while the outer ones
    // are still refreshed below.
    if (box && camera) {
        const plat::Bounds b = box->bounds();
        // Screen points with the origin at the screen centre, one unit a pixel.
        const plat::Vector2 half{plat::Screen::width() * 0.5f, plat::Screen::height() * 0.5f};
        const plat::Vector3 rt = camera->WorldToScreenPoint(b.center + b.extents);
        const plat::Vector3 lb = camera->WorldToScreenPoint(b.center - b.extents);
        // On a 1080 by 1920 screen half is (540, 960), so a projected corner at (740, 1160) is
        // stored as (200, 200).
        inner_rt = {rt.x - half.x, rt.y - half.y};
        inner_lb = {lb.x - half.x, lb.y - half.y};
    }
    const plat::Rect r = outer->rect();
    outer_rt = {r.xMin() + r.width, r.yMin() + r.height};
    outer_lb = {r.xMin(), r.yMin()};
}

void HollowOutRoom::OnPopulateMesh(plat::VertexHelper& vh) {
    // With no target the plain graphic is drawn, without a hole.
    if (!inner_trans) {
        plat::Graphic::OnPopulateMesh(vh);
        return;
    }
    GuideHollowOut::PopulateWithHole(vh, color, outer_lb, outer_rt, inner_lb, inner_rt);
}

void HollowOutRoom::Fields(plat::FieldVisitor& v) {
    v.Field("realtimeRefresh", realtimeRefresh);
    plat::Graphic::Fields(v);
}

}  // namespace Varnel
