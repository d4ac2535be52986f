#pragma once

namespace Varnel {

// The kind of a floating combat text; drives its style.
enum class EnumAttackTextType : int {
    Normal = 0,
    Critical = 1,
    Miss = 2,
    Block = 3,
    MultiAttack = 4,
    Heal = 5,
    Reload = 6,
    HeadShot = 7,
    Fury = 8,
    Absorb = 9,
    DoubleShot = 10,
    DualAttack = 11
};

}  // namespace Varnel
