/*
 * Moves a point along a curve at a speed that depends on distance, not on the curve's own
 * parameter. The two factories sample a curve into points and tag each with a waypoint index; the
 * constructor then adds up the distances between neighbouring samples. On each update Apply hands
 * the eased fraction of the total length to PointAt, which finds the enclosing pair of samples and
 * interpolates, then reports newly reached waypoints. The three sample arrays share one index and
 * must stay the same length.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace plat {

namespace {

Vector3 CatmullRomPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace

std::shared_ptr<PathTween> PathTween::CatmullRom(Setter setter, std::vector<Vector3> points, float duration,
                                                 int resolution) {
    resolution = std::max(1, resolution);
    std::vector<Vector3> samples;
    std::vector<int> waypoint;
    // A curve needs two ends, so a lone point is doubled and an empty list becomes two default
    // points. The path length is then zero, and PointAt answers with the last sample.
    if (points.size() < 2) {
        Log::Warning("PathTween: a path needs at least one waypoint besides its start");
        if (points.empty()) points.push_back({});
        points.push_back(points.back());
    }
    const int n = static_cast<int>(points.size());
    for (int i = 0; i + 1 < n; ++i) {
        // The spline needs a neighbour on both sides of the segment from p1 to p2. At either end
        // of the path the end point itself serves as the missing neighbour.
        Vector3 p0 = points[std::max(0, i - 1)], p1 = points[i], p2 = points[i + 1],
                p3 = points[std::min(n - 1, i + 2)];
        for (int s = 0; s < resolution; ++s) {
            samples.push_back(CatmullRomPoint(p0, p1, p2, p3, static_cast<float>(s) / resolution));
            waypoint.push_back(i);
        }
    }
    // The loops stop short of each segment's end, so the last point is added here. Three points at
    // resolution 10 give 21 samples: ten tagged 0, ten tagged 1 and one tagged 2.
    samples.push_back(points.back());
    waypoint.push_back(n - 1);
    auto tween =
        std::make_shared<PathTween>(std::move(setter), std::move(samples), std::move(waypoint), duration);
    tween->Register();
    return tween;
}

std::shared_ptr<PathTween> PathTween::QuadBezier(Setter setter, Vector3 from, Vector3 control, Vector3 to,
                                                 float duration, int resolution) {
    resolution = std::max(1, resolution);
    std::vector<Vector3> samples;
    std::vector<int> waypoint;
    for (int s = 0; s <= resolution; ++s) {
        float t = static_cast<float>(s) / resolution, u = 1.0f - t;
        samples.push_back(from * (u * u) + control * (2.0f * u * t) + to * (t * t));
        waypoint.push_back(s == resolution ? 1 : 0);
    }
    auto tween =
        std::make_shared<PathTween>(std::move(setter), std::move(samples), std::move(waypoint), duration);
    tween->Register();
    return tween;
}

PathTween::PathTween(Setter setter, std::vector<Vector3> samples, std::vector<int> waypointOfSample,
                     float duration)
    : m_setter(std::move(setter)), m_samples(std::move(samples)), m_waypointOf(std::move(waypointOfSample)) {
    SetDuration(duration);
    m_length.resize(m_samples.size(), 0.0f);
    for (std::size_t i = 1; i < m_samples.size(); ++i) {
        m_length[i] = m_length[i - 1] + Vector3::Distance(m_samples[i - 1], m_samples[i]);
    }
}

std::shared_ptr<PathTween> PathTween::OnWaypointChange(std::function<void(int)> callback) {
    m_onWaypoint = std::move(callback);
    return std::static_pointer_cast<PathTween>(shared_from_this());
}

Vector3 PathTween::PointAt(float progress) const {
    if (m_samples.empty()) return {};
    float total = PathLength();
    if (total <= 0.0f) return m_samples.back();
    // Clamping holds the point on the path's ends when an ease overshoots.
    float d = std::clamp(progress, 0.0f, 1.0f) * total;
    // Finds the first sample beyond d, so the one before it starts the enclosing segment. With
    // lengths 0, 3, 7 and d = 5, i is 1 and k is (5 - 3) / 4 = 0.5.
    auto it = std::upper_bound(m_length.begin(), m_length.end(), d);
    std::size_t i = it == m_length.begin() ? 0 : static_cast<std::size_t>(it - m_length.begin()) - 1;
    if (i + 1 >= m_samples.size()) return m_samples.back();
    float seg = m_length[i + 1] - m_length[i];
    float k = seg > 0.0f ? (d - m_length[i]) / seg : 0.0f;
    return Vector3::Lerp(m_samples[i], m_samples[i + 1], k);
}

void PathTween::Apply(float, float eased) {
    if (m_setter) m_setter(PointAt(eased));
    if (!m_onWaypoint || m_samples.empty()) return;
    float total = PathLength();
    float d = std::clamp(eased, 0.0f, 1.0f) * total;
    auto it = std::upper_bound(m_length.begin(), m_length.end(), d);
    std::size_t i = it == m_length.begin() ? 0 : static_cast<std::size_t>(it - m_length.begin()) - 1;
    // On a zero-length path the search runs to the end, so the first call already yields the last
    // waypoint.
    int waypoint = eased >= 1.0f ? m_waypointOf.back() : m_waypointOf[std::min(i, m_waypointOf.size() - 1)];
    // Every waypoint passed is reported once, in order, even when one frame skips several.
    while (m_lastWaypoint < waypoint) {
        ++m_lastWaypoint;
        // The copy stays valid if the callback installs another one through OnWaypointChange. The
        // index is advanced beforehand, so a nested update does not report it again.
        auto cb = m_onWaypoint;
        cb(m_lastWaypoint);
    }
}

}  // namespace plat
