/*
 * Maps an entry's running track time into its animation: with a duration of 1, a track time of 2.3
 * gives 0.3 when looping and 1 otherwise.
 */
#include "platform/skeleton/TrackEntry.h"

#include <cmath>

namespace plat {

float TrackEntry::animationTime() const {
    double d = m_animation->duration;
    double t = m_trackTime < 0.0 ? 0.0 : m_trackTime;
    // Keeps fmod from dividing by zero, which gives NaN.
    if (d <= 0.0) return 0.0f;
    if (m_loop) return static_cast<float>(std::fmod(t, d));
    return static_cast<float>(t < d ? t : d);
}

}  // namespace plat
