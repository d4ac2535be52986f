#pragma once

namespace Varnel::Data {

// Declared with the function data; no rule reads it.
enum class FunctionCheckType : int { BattleNum = 1, Episode = 2 };

}  // namespace Varnel::Data
