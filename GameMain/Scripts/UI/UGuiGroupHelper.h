#pragma once

#include "platform/engine/Handle.h"
#include "platform/framework/ui/UIGroupHelperBase.h"

namespace plat {
class Canvas;
}

namespace Varnel {

// The helper of every UI group: a canvas whose sorting order follows the group's depth.
class UGuiGroupHelper : public plat::UIGroupHelperBase {
    PLAT_COMPONENT("Varnel.UGuiGroupHelper")
public:
    static constexpr int DepthFactor = 100;

    void SetDepth(int depth) override;
    int depth() const { return m_Depth; }

protected:
    void Awake() override;
    void Start() override;

private:
    void EnsureCanvas();
    int m_Depth = 0;
    plat::Handle<plat::Canvas> m_CachedCanvas;
};

}  // namespace Varnel
