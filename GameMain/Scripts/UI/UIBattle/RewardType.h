#pragma once

namespace Varnel {

// The kinds of reward cells of the battle result.
enum class RewardType : int { Coin = 0, Exp = 1, BluePrint = 2, Equip = 3, EpicKey = 4, RareKey = 5 };

}  // namespace Varnel
