#pragma once

#include <string>
#include <vector>

namespace plat {

class GameObject;
class UIModule;

// What a screen shows badly, as a player would see it: a text that does not fit its box, a text drawn over a
// button of its screen that it is no part of, a button lying partly off the screen. Only what is drawn counts
// (active, not faded out, within the mask that clips it); a screen is the hierarchy under one of `screens`.
// One line per fault, naming the screen and the objects. For the screen tour and tests.
class LayoutAudit {
public:
    static std::vector<std::string> Check(const std::vector<GameObject*>& screens);
    // Every loaded form of the UI module is a screen.
    static std::vector<std::string> CheckOpenForms(const UIModule& ui);

    // How far a text may run past its box, and a button's edge may lie past the screen's, in pixels.
    static constexpr float Tolerance = 3.0f;
};

}  // namespace plat
