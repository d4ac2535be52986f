/*
 * Turns linear progress into eased progress with one closed formula per curve, after clamping the
 * input to the range 0 to 1. The back curves leave that range on purpose midway, so callers must
 * accept values below 0 or above 1.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        // Centres the second arc. At t = 1/d this gives -0.5/d, hence 0.25 + 0.75 = 1, which meets
        // the first arc's end.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float EaseFunction::Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float s = BackOvershoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::Default:
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InBack:
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InExpo:
            // The power alone gives about 0.001 at t = 0, so zero is returned explicitly.
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    }
    return t;
}

}  // namespace plat
