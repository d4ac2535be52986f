#pragma once

namespace Varnel {

// The battle controller's state.
enum class BattleState : int { Stop = 1, Battling = 2, Settlement = 3 };

}  // namespace Varnel
