#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"

namespace plat {

// Moves along a sampled path at constant speed (the ease shapes the progress along its length).
class PathTween : public Tween {
public:
    using Setter = std::function<void(Vector3)>;

    // Catmull-Rom through `points` (the first is where the move starts), `resolution` samples per segment.
    static std::shared_ptr<PathTween> CatmullRom(Setter setter, std::vector<Vector3> points, float duration,
                                                 int resolution = 10);
    // A quadratic Bezier from `from` through the pull of `control` to `to`.
    static std::shared_ptr<PathTween> QuadBezier(Setter setter, Vector3 from, Vector3 control, Vector3 to,
                                                 float duration, int resolution = 20);

    PathTween(Setter setter, std::vector<Vector3> samples, std::vector<int> waypointOfSample, float duration);

    // Called with the index of a waypoint when the move passes it (0 at the start).
    std::shared_ptr<PathTween> OnWaypointChange(std::function<void(int)> callback);
    float PathLength() const { return m_length.empty() ? 0.0f : m_length.back(); }
    Vector3 PointAt(float progress) const;

protected:
    void Apply(float t, float eased) override;

private:
    Setter m_setter;
    std::vector<Vector3> m_samples;
    std::vector<float> m_length;    // cumulative length at each sample
    std::vector<int> m_waypointOf;  // waypoint segment each sample starts in
    std::function<void(int)> m_onWaypoint;
    int m_lastWaypoint = -1;
};

}  // namespace plat
