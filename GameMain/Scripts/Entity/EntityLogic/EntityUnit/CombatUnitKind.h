#pragma once

namespace Varnel {

// The unit classes whose hits the damage pipeline treats apart from the others.
enum class CombatUnitKind : int {
    Unit = 0,     // enemies and heroes without a rule of their own
    Cowboy = 1,   // the gunslinger hero: armour pierce ignores defence
    Rexx = 2,     // the shield hero: its shield cycle
    Sunna = 3,    // the fire hero: dodge charges of its fire shield
    RexxDog = 4,  // the shield hero's companion: its own damage stages
};

}  // namespace Varnel
