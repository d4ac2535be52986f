#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class RectTransform;
class ScrollRect;
}  // namespace plat

namespace Varnel {

// Lets the pointer position steer a scroll view while steering is on.
class MouseScroll : public plat::Component {
    PLAT_COMPONENT("Varnel.MouseScroll")
public:
    bool clampScroll = true;
    float scrollXBuffer = 0.0f;
    float scrollYBuffer = 0.0f;
    plat::Handle<plat::ScrollRect> m_ScrollRect;
    plat::Handle<plat::RectTransform> m_ScrollRectTransform;
    bool m_OverrideScrolling = false;
    bool m_HasRightBuffer = false;

    void Init() { m_OverrideScrolling = false; }
    void SetHasRightBuffer(bool hasRightBuffer) { m_HasRightBuffer = hasRightBuffer; }
    // The normalized position for a local pointer point, as Update applies it.
    plat::Vector2 ScrollPositionFor(plat::Vector2 localPoint) const;
    void Fields(plat::FieldVisitor& v) override;

protected:
    void Update() override;
};

}  // namespace Varnel
