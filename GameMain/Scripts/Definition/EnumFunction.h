#pragma once

namespace Varnel {

// Function unlock ids. Passed as plain integers where a table key is needed.
enum class EnumFunction : int {
    None = 0,
    Upgrade_Unlock = 1,
    Card_Unlock = 2,
    Dungeon_Unlock = 3,
};

}  // namespace Varnel
