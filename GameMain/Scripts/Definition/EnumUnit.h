#pragma once

namespace Varnel {

// Unit kinds, counted per kind by the profile. Passed as plain integers where a table key is needed.
enum class EnumUnit : int {
    None = 0,
    Warrior = 1,
    UnitWoodie = 2,
    Blade = 3,
    Cannon = 4,
    Healer = 5,
    Thief = 6,
    FlameThrower = 7,
};

}  // namespace Varnel
