#pragma once

namespace Varnel::Data {

// The kind of a battle.
enum class LevelType : int { MainLine = 1, Dungeon = 2, Boss = 3 };

}  // namespace Varnel::Data
