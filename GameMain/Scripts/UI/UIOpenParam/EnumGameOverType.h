/*
 * Names the two game-over outcomes; Success is 0, so a value-initialized variable reads as
 * Success.
 */
#pragma once

namespace Varnel {

enum class EnumGameOverType : int { Success = 0, Fail = 1 };

}  // namespace Varnel
