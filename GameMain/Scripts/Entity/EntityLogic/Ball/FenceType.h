#pragma once

namespace Varnel {

// What a board fence does to a falling ball.
enum class FenceType {
    Multiplier = 0,
    Move = 1,
    Rebound = 2,
    DecreaseBall = 3,
    HoldUpBall = 4,
    None = 5,
};

}  // namespace Varnel
