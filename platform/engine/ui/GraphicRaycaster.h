#pragma once

#include "platform/engine/Component.h"

namespace plat {

// Makes the graphics of its canvas receive pointer hits.
class GraphicRaycaster : public Component {
    PLAT_COMPONENT("GraphicRaycaster")
public:
    bool ignoreReversedGraphics = true;
};

}  // namespace plat
