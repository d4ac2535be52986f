#pragma once

#include <vector>

#include "platform/engine/Vector2.h"

namespace Varnel {

// A queued spawn of several balls at one place (see BallSpawnManager).
struct BallSpawnRequest {
    plat::Vector2 position;
    float remainingBalls = 0.0f;
    float velocityY = 0.0f;
    std::vector<int> reboundFenceId;
    int currentFenceId = -1;
};

}  // namespace Varnel
