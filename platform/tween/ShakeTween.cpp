/*
 * Shakes a position along a zigzag of offsets that is fixed when the tween is built. The
 * constructor makes all the random draws and stores the offsets, ending with a zero one; Apply
 * only interpolates between them and adds the start position. Replaying a tween therefore repeats
 * the same path.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"

namespace plat {

ShakeTween::ShakeTween(Vector3 start, Setter setter, float duration, Vector3 strength, int vibrato,
                       float randomness, bool snapping, bool fadeOut)
    : m_start(start), m_setter(std::move(setter)), m_snapping(snapping) {
    SetDuration(duration);
    InitEase(Ease::Linear);
    // A vibrato of 10 over 0.5 s gives 5 shakes; very short tweens still get 2.
    int shakes = std::max(2, static_cast<int>(std::lround(std::max(1, vibrato) * duration)));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    Random& random = Random::Global();
    float angle = random.Uniform(0.0f, 360.0f);
    for (int i = 0; i < shakes; ++i) {
        // Each shake turns half a circle from the last, plus or minus the random part, so zero
        // randomness swings along one line.
        if (i > 0) angle = angle + 180.0f + random.UniformInclusive(-randomness, randomness);
        // Five fading shakes have strengths 1, 0.8, 0.6, 0.4 and 0.2.
        float k = fadeOut ? static_cast<float>(shakes - i) / shakes : 1.0f;
        float r = angle * 3.14159265358979f / 180.0f;
        // A 2D direction scaled per axis; a shake along y alone keeps its axis.
        Vector3 dir{std::cos(r), std::sin(r), 0.0f};
        m_offsets.push_back({dir.x * strength.x * k, dir.y * strength.y * k, 0.0f});
    }
    m_offsets.push_back({});
}

std::shared_ptr<ShakeTween> ShakeTween::Make(Vector3 start, Setter setter, float duration, Vector3 strength,
                                             int vibrato, float randomness, bool snapping, bool fadeOut) {
    auto tween = std::make_shared<ShakeTween>(start, std::move(setter), duration, strength, vibrato,
                                              randomness, snapping, fadeOut);
    tween->Register();
    return tween;
}

void ShakeTween::Apply(float, float eased) {
    if (!m_setter) return;
    // Straight lines from the start through each shake point and back.
    const std::size_t n = m_offsets.size();
    float x = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(n);
    // With 6 offsets, eased 0.25 gives x = 1.5, halfway from offset 0 to offset 1. At eased 1 x
    // equals n, so the index is held to the last offset.
    std::size_t i = std::min(static_cast<std::size_t>(x), n - 1);
    Vector3 from = i == 0 ? Vector3{} : m_offsets[i - 1];
    Vector3 to = m_offsets[i];
    Vector3 p = m_start + Vector3::Lerp(from, to, std::min(1.0f, x - static_cast<float>(i)));
    if (eased >= 1.0f) p = m_start;
    if (m_snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
    m_setter(p);
}

}  // namespace plat
