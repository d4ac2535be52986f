#pragma once

namespace plat {

// Easing curves. Default is what a tween gets when nothing is set (OutQuad, like the usual tween libraries).
enum class Ease { Default, Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack, OutBounce, InExpo };

class EaseFunction {
public:
    static constexpr float BackOvershoot = 1.70158f;
    // Eased progress for t in [0, 1]; t outside is clamped.
    static float Evaluate(Ease ease, float t);
};

}  // namespace plat
