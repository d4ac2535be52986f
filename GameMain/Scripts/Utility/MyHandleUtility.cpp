/*
 * Finds the point of a segment nearest to a given point by projecting onto its direction and
 * clamping to its ends; the distance is then measured to that point.
 */
#include "GameMain/Scripts/Utility/MyHandleUtility.h"

#include <algorithm>
#include <cmath>

namespace Varnel {

plat::Vector3 MyHandleUtility::ProjectPointLine(plat::Vector3 point, plat::Vector3 lineStart,
                                                plat::Vector3 lineEnd) {
    plat::Vector3 d{lineEnd.x - lineStart.x, lineEnd.y - lineStart.y, lineEnd.z - lineStart.z};
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length > 0.000001f) d = {d.x / length, d.y / length, d.z / length};
    // For a segment from (0,0,0) to (10,0,0) and the point (12,3,0), t is 12, clamped to 10,
    // giving the end point. A zero-length segment gives lineStart.
    const float t = std::clamp(
        (point.x - lineStart.x) * d.x + (point.y - lineStart.y) * d.y + (point.z - lineStart.z) * d.z, 0.0f,
        length);
    return {lineStart.x + d.x * t, lineStart.y + d.y * t, lineStart.z + d.z * t};
}

float MyHandleUtility::DistancePointLine(plat::Vector3 point, plat::Vector3 lineStart,
                                         plat::Vector3 lineEnd) {
    const plat::Vector3 p = ProjectPointLine(point, lineStart, lineEnd);
    const float dx = point.x - p.x, dy = point.y - p.y, dz = point.z - p.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace Varnel
