#pragma once

#include <string>

#include "GameMain/Scripts/Utility/BIorF.h"

namespace Varnel {

class CombatUnit;

// A unit's damage-over-time record: stacks, the unit that added the last stack, the damage of one tick.
// Stacks are only added; a new record replaces it at the unit's next show.
class Dot {
public:
    int dotCount = 0;
    CombatUnit* sourceEntity = nullptr;
    BIorF damage;
    std::string dotIconName;
};

}  // namespace Varnel
