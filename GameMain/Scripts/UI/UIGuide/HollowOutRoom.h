#pragma once

#include "platform/engine/Handle.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace Varnel {

// The dimming with a hole over an object of the game world (its 2D box collider, seen by the main
// camera). It takes every tap, hole or not.
class HollowOutRoom : public plat::Graphic, public plat::ICanvasRaycastFilter {
    PLAT_COMPONENT("Varnel.HollowOutRoom")
public:
    plat::Handle<plat::Transform> inner_trans;
    plat::Handle<plat::RectTransform> outer_trans;
    plat::Vector2 inner_rt, inner_lb, outer_rt, outer_lb;
    bool realtimeRefresh = false;

    void SetInnerRect(plat::Transform* target) { inner_trans = target; }
    void CalcBounds();

    void OnPopulateMesh(plat::VertexHelper& vh) override;
    bool IsRaycastLocationValid(plat::Vector2, plat::Camera*) override { return true; }
    void Fields(plat::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Varnel
