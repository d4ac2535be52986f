#pragma once

#include "platform/engine/Rect.h"

namespace plat {

// The display in pixels. Back ends set the size; tests may set the size and the safe area.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);  // also resets the safe area to the whole screen
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    static float dpi() { return 326.0f; }
};

}  // namespace plat
