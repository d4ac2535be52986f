#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace plat {
class LineRenderer;
}

namespace Varnel {

// A development aid: a fixed four-point line, blue to red, to look at the line renderer.
class DrawLine : public plat::Component {
public:
    PLAT_COMPONENT("Varnel.DrawLine")

    plat::LineRenderer* line = nullptr;
    std::array<plat::Vector3, 4> pos{};
    float startTime = 0;
    float curTime = 0;

protected:
    void Start() override;
};

}  // namespace Varnel
