#pragma once

namespace Varnel {

// Workshop attribute ids. Passed as plain integers where a table key is needed.
enum class EnumWorkshop : int {
    None = 0,
    Power = 1,
    AttackSpeed = 2,
    CriticalChance = 3,
    CriticalFactor = 4,
    MoveSpeed = 5,
    AttackRange = 6,
    ProjectileSpeed = 7,
    AreaDamageRadius = 8,
    RicochetChance = 9,
    RicochetCount = 10,
    MultishotChance = 11,
    MultishotCount = 12,
    Health = 13,
    HealthRegen = 14,
    DefensePercentage = 15,
    BlockDamage = 16,
    KnockbackChance = 17,
    KnockbackForce = 18,
    ReviveChance = 19,
    CashPerKill = 20,
    CashPerLevel = 21,
    CoinsPerKill = 22,
    CoinsPerLevel = 23,
    StartFood = 24,
    MaxUnit = 25,
    InterestPerLevel = 26,
};

}  // namespace Varnel
