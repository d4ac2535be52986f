#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace Varnel {

// The tutorial dimming: its rectangle in its colour with a hole over a target rectangle. Taps on the
// target itself pass through to what lies below; every other tap lands on the mask.
class GuideHollowOut : public plat::Graphic, public plat::ICanvasRaycastFilter {
    PLAT_COMPONENT("Varnel.GuideHollowOut")
public:
    plat::Handle<plat::RectTransform> inner_trans;
    plat::Handle<plat::RectTransform> outer_trans;
    plat::Vector2 inner_rt, inner_lb, outer_rt, outer_lb;
    bool realtimeRefresh = false;
    bool alwaysFilter = false;

    // The hole follows at the next CalcBounds.
    void SetInnerRect(plat::RectTransform* rect) { inner_trans = rect; }
    void CalcBounds();
    // True when the last point tested was taken by the mask.
    bool IsFilter() const { return m_isFilter; }

    void OnPopulateMesh(plat::VertexHelper& vh) override;
    bool IsRaycastLocationValid(plat::Vector2 screenPoint, plat::Camera* eventCamera) override;
    void Fields(plat::FieldVisitor& v) override;

    // The eight vertices and eight triangles of the mask with a hole (shared with the world-object twin).
    static void PopulateWithHole(plat::VertexHelper& vh, plat::Color color, plat::Vector2 outerLb,
                                 plat::Vector2 outerRt, plat::Vector2 innerLb, plat::Vector2 innerRt);

protected:
    void Awake() override;
    void Update() override;

private:
    bool m_isFilter = true;
};

}  // namespace Varnel
