#pragma once

#include <deque>
#include <vector>

#include "GameMain/Scripts/Level/BallSpawnRequest.h"
#include "platform/engine/Component.h"

namespace Varnel {

// Spreads large ball spawns over frames: at most `maxBallsPerFrame` spawn events a frame.
class BallSpawnManager : public plat::Component {
    PLAT_COMPONENT("Varnel.BallSpawnManager")
public:
    float maxBallsPerFrame = 15.0f;

    void RequestBallSpawn(plat::Vector2 position, float multiplier, float velocityY,
                          const std::vector<int>& reboundFenceId, int currentFenceId);
    std::size_t QueuedRequests() const { return m_spawnQueue.size(); }

    void Fields(plat::FieldVisitor& v) override;

protected:
    void Update() override;

private:
    std::deque<BallSpawnRequest> m_spawnQueue;
};

}  // namespace Varnel
