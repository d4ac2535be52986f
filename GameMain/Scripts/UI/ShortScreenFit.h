#pragma once

#include <optional>

namespace plat {
class Transform;
}

namespace Varnel {

// Screens laid out for 750 x 1560 shrink their content root uniformly on screens shorter than that shape.
class ShortScreenFit {
public:
    static constexpr float TallestShortRatio = 2.08f;
    // The scale for a safe area of width w and height h; none when the area is tall enough (or empty).
    static std::optional<float> ScaleFor(float w, float h);
    // Scales `adaptRoot` for the current safe area; `onlyOnce` leaves a root already scaled alone.
    static void Fit(plat::Transform* adaptRoot, bool onlyOnce = false);
};

}  // namespace Varnel
