#pragma once

#include <vector>

#include "platform/engine/Rect.h"

namespace plat {

class Graphic;

// The graphics of every active canvas in draw order (canvases by sorting order, then scene order; within
// a canvas, depth-first), with the alpha of their canvas groups and the clip of their masks.
class CanvasOrder {
public:
    struct Entry {
        Graphic* graphic;
        float alpha;
        bool clipped;
        Rect clip;  // screen rectangle when clipped
    };
    static std::vector<Entry> Collect();
};

}  // namespace plat
