#pragma once

namespace Varnel {

// Scene ids: the key of a row in the scene table. Passed as plain integers where a table key is needed.
enum class EnumScene : int {
    None = 0,
    StartScene = 1,
    GameScene = 2,
    ShellScene = 3,
};

}  // namespace Varnel
