#pragma once

namespace Varnel {

// How an effect value combines with an attribute (BattlingUnit::CalculateValue).
enum class EnumEffectCalculateType : int { Add = 1, Multi = 2, Assignment = 3 };

}  // namespace Varnel
