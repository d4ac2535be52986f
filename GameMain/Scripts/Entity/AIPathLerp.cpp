/*
 * Moves an object along a list of points at constant speed. Each Update spends one frame's travel
 * distance on the path and applies the resulting position; the rotation is only stored in
 * simulatedRotation, not applied to the transform.
 */
#include "GameMain/Scripts/Entity/AIPathLerp.h"

#include <cmath>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(AIPathLerp);

void AIPathLerp::SetPath(std::vector<plat::Vector3> points) {
    m_path = std::move(points);
    m_next = 0;
}

float AIPathLerp::SimulateRotationTowardsExt(plat::Vector3 direction, float) const {
    // Without a usable direction, as when stopped, the last facing is kept instead of snapping to
    // 0.
    if (direction.x * direction.x + direction.y * direction.y + direction.z * direction.z < 1e-10f)
        return simulatedRotation;
    return direction.x > 0 ? 180.0f : 0.0f;
}

void AIPathLerp::MovementUpdate(float deltaTime, plat::Vector3& nextPosition, float& nextRotationY) {
    nextPosition = transform()->position();
    plat::Vector3 direction{};
    float budget = isStopped ? 0.0f : maxSpeed * deltaTime;
    // Distance left over at a point carries on to the next: with budget 1 and points 0.4 and 2
    // ahead, it passes the first and goes 0.6 further.
    while (budget > 0 && m_next < m_path.size()) {
        const plat::Vector3 d = m_path[m_next] - nextPosition;
        const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (len > 1e-6f) direction = d * (1.0f / len);
        if (len <= budget) {
            nextPosition = m_path[m_next++];
            budget -= len;
            // The callback may call SetPath; the loop then follows the new path with the remaining
            // budget.
            if (m_next == m_path.size()) OnTargetReached();
        } else {
            nextPosition = nextPosition + direction * budget;
            budget = 0;
        }
    }
    nextRotationY = SimulateRotationTowardsExt(direction, deltaTime);
    simulatedRotation = nextRotationY;
}

void AIPathLerp::OnTargetReached() {
    if (onPathEnd) onPathEnd();
}

void AIPathLerp::Update() {
    if (!canMove || reachedEndOfPath()) return;
    plat::Vector3 next;
    float rotation = 0;
    MovementUpdate(plat::World::Instance().time().elapsed, next, rotation);
    transform()->SetPosition(next);
}

void AIPathLerp::Fields(plat::FieldVisitor& v) {
    v.Field("maxSpeed", maxSpeed);
    v.Field("canMove", canMove);
    Component::Fields(v);
}

}  // namespace Varnel
