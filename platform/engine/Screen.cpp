/*
 * Holds one display state for the whole program and marks all layout dirty when the size really
 * changes.
 */
#include "platform/engine/Screen.h"

#include "platform/engine/RectTransform.h"

namespace plat {

namespace {
struct State {
    int w = 750;
    int h = 1560;
    Rect safe{0, 0, 750, 1560};
};
State& S() {
    static State s;
    return s;
}
}  // namespace

int Screen::width() {
    return S().w;
}
int Screen::height() {
    return S().h;
}
void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // Repeating the current size returns early, so a safe area set through SetSafeArea survives.
    if (S().w == width && S().h == height) return;
    S().w = width;
    S().h = height;
    S().safe = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    RectTransform::MarkLayoutDirty();
}
Rect Screen::safeArea() {
    return S().safe;
}
void Screen::SetSafeArea(Rect area) {
    S().safe = area;
}

}  // namespace plat
