#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace Varnel {

// Follows a given path: moves its object through the points at `maxSpeed` world units per second, faces
// the way it goes (a half turn when heading right), and calls `onPathEnd` at the last point. Nothing in
// the battle uses it.
class AIPathLerp : public plat::Component {
    PLAT_COMPONENT("Varnel.AIPathLerp")
public:
    void SetPath(std::vector<plat::Vector3> points);
    // The next position along the path after `deltaTime` and the rotation (degrees about y) to face it.
    void MovementUpdate(float deltaTime, plat::Vector3& nextPosition, float& nextRotationY);
    float SimulateRotationTowardsExt(plat::Vector3 direction, float deltaTime) const;
    void OnTargetReached();
    bool reachedEndOfPath() const { return m_next >= m_path.size(); }

    bool canMove = true;
    bool isStopped = false;
    float maxSpeed = 2.0f;
    float simulatedRotation = 0.0f;
    std::function<void()> onPathEnd;

    void Fields(plat::FieldVisitor& v) override;

protected:
    void Update() override;

private:
    std::vector<plat::Vector3> m_path;
    std::size_t m_next = 0;
};

}  // namespace Varnel
