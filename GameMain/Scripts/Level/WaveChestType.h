#pragma once

namespace Varnel {

// The chapter-chest reward kinds.
enum class WaveChestType : int { Coin = 0, Gem = 1, Epickey = 2 };

}  // namespace Varnel
