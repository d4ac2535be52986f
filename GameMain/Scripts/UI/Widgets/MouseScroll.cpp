/*
 * Scrolls a view to follow the pointer without any dragging. Each Update, while steering is on and
 * the pointer is inside the rectangle, turns the pointer into a local point, maps that to a
 * normalized position and writes it to both scroll axes.
 */
#include "GameMain/Scripts/UI/Widgets/MouseScroll.h"

#include <algorithm>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(MouseScroll);

// Adding the pivot's share moves the origin from the pivot to the rectangle's edge. With no
// buffer, width 200 and pivot 0.5, x = -100 gives 0, 0 gives 0.5 and 100 gives 1. The size must
// not be zero and a buffer must stay below 0.5, or the divisor reaches zero. The rectangle handle
// must be set; Update checks it before calling.
plat::Vector2 MouseScroll::ScrollPositionFor(plat::Vector2 p) const {
    const plat::Rect r = m_ScrollRectTransform->rect();
    const plat::Vector2 pivot = m_ScrollRectTransform->pivot();
    const float w = r.width, h = r.height;
    float x = (p.x + (w - w * scrollXBuffer) * pivot.x) / (w - 2 * w * scrollXBuffer);
    float y = (p.y + (h - h * scrollYBuffer) * pivot.y) / (h - 2 * h * scrollYBuffer);
    if (clampScroll) {
        x = std::clamp(x, 0.0f, 1.0f);
        y = std::clamp(y, 0.0f, 1.0f);
    }
    return {x, y};
}

void MouseScroll::Update() {
    // Steering starts switched off, so the component is idle until m_OverrideScrolling is set.
    if (!m_OverrideScrolling || !m_ScrollRect || !m_ScrollRectTransform) return;
    const plat::Vector3 mouse = plat::Input::mousePosition();
    const plat::Vector2 screen{mouse.x, mouse.y};
    if (!plat::RectTransformUtility::RectangleContainsScreenPoint(m_ScrollRectTransform.get(), screen,
                                                                  nullptr))
        return;
    plat::Vector2 local;
    if (!plat::RectTransformUtility::ScreenPointToLocalPointInRectangle(m_ScrollRectTransform.get(), screen,
                                                                        nullptr, local))
        return;
    const plat::Vector2 pos = ScrollPositionFor(local);
    m_ScrollRect->SetHorizontalNormalizedPosition(pos.x);
    m_ScrollRect->SetVerticalNormalizedPosition(pos.y);
}

void MouseScroll::Fields(plat::FieldVisitor& v) {
    v.Field("clampScroll", clampScroll);
    v.Field("scrollXBuffer", scrollXBuffer);
    v.Field("scrollYBuffer", scrollYBuffer);
    v.Ref("m_ScrollRect", m_ScrollRect);
    v.Ref("m_ScrollRectTransform", m_ScrollRectTransform);
    plat::Component::Fields(v);
}

}  // namespace Varnel
