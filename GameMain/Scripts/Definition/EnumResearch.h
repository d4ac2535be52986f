#pragma once

namespace Varnel {

// Research ids: a hundred-block per unit kind. Passed as plain integers where a table key is needed.
enum class EnumResearch : int {
    None = 0,
    WarriorPower = 101,
    WarriorHealth = 102,
    WarriorSplashDamage = 103,
    WarriorShield = 104,
    WarriorUnlimitedShield = 105,
    ArcherPower = 201,
    ArcherHealth = 202,
    ArcherTimeBomb = 203,
    ArcherTimeBombExpansion = 204,
    ArcherProgrammedTimeBomb = 205,
    BladePower = 301,
    BladeHealth = 302,
    BladeSplashDamage = 303,
    BladeStun = 304,
    BladeStunDuration = 305,
    WizardPower = 401,
    WizardHealth = 402,
    WizardPoison = 403,
    WizardPoisionPower = 404,
    WizardStun = 405,
    WizardStunDuration = 406,
    HealerPower = 501,
    HealerHealth = 502,
    HealerTeamHeal = 503,
    HealerTeamHealPower = 504,
};

}  // namespace Varnel
