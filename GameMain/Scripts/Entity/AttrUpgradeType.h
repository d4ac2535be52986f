#pragma once

namespace Varnel {

// The attribute that an in-battle unit upgrade raises.
enum class AttrUpgradeType : int { Unit = 0, Power = 1, Health = 2, AtkSpeed = 3 };

}  // namespace Varnel
