#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace Varnel {

// A development aid: marks a point of a scene for its author. The game has no scene editor, so the marker
// draws nothing at run time; it only carries its look.
class MarkerTool : public plat::Component {
public:
    PLAT_COMPONENT("Varnel.MarkerTool")

    float radius = 0.1f;
    plat::Color color{1, 0, 0, 1};

protected:
    void Fields(plat::FieldVisitor& v) override;
};

}  // namespace Varnel
