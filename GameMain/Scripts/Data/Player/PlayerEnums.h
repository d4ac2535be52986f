#pragma once

#include "GameMain/Scripts/Entity/EnumCard.h"
#include "GameMain/Scripts/Entity/EnumEquipQualityAttr.h"

// The enumerations the profile stores or passes. All are stored as their integer values, so the values,
// not the names, must stay stable.

namespace Varnel::Data {

// Quality of an owned equipment item; also the keys of the "EquipQuality" table.
enum class EquipQuality : int { None = 0, White = 1, Green = 2, Blue = 3, Purple = 4, Gold = 5, Red = 6 };

enum class SkillSlotState : int { Lock = 1, Free = 2, Equipped = 3 };

enum class ClaimType : int { None = 0, Free = 1, Ad = 2, Diamond = 3 };

// The success kind reported to a rewarded-ad caller.
enum class EnumWatchAdType : int { None = 0, RealAd = 1, AdTicketSkip = 2, Noad = 3 };

enum class RedPointTypeEnum : int {
    MainFormShop = 1,
    MainFormUpgrade = 2,
    MainFormHero = 3,
    MainFormGear = 4
};

// Declared with the battle units; the profile keys and reads its maps by these.
enum class BaseAttrType : int { ATK = 1, DEF = 2, HP = 3 };

enum class StatsType : int {
    MaxHealth = 0,
    Defense = 1,
    Attack = 2,
    CriticalChance = 3,
    CriticalDamage = 4,
    Evasion = 5,
    DamageReduction = 6,
    LifeStealAmount = 7
};

enum class EnumEffectType : int {
    None = 0,
    Attack = 1,
    MaxHealth = 2,
    MoveSpeed = 3,
    AttackSpeed = 4,
    AttackRange = 5,
    RotateSpeed = 6,
    ProjectileSpeed = 7,
    AreaDamageRadius = 8,
    CriticalChance = 9,
    CriticalDamage = 10,
    LifeSteal = 11,
    Defense = 12
};

// Per-battle reward bonuses of the worn equipment.
enum class EquipBuffAward : int { EpicKey = 0, RareKey = 1, BluePrint = 2, Coin = 3 };

// One blueprint kind per equipment part, named as the designs' Part cells name them.
enum class BluePrintType : int {
    None = 0,
    Weapon = 1,
    Ring = 2,
    Gloves = 3,
    Helmet = 4,
    Armor = 5,
    Shoes = 6
};

enum class AllHeroAttrType : int { Attack = 0, Defense = 1, Health = 2 };

enum class HeroUnlockType : int { None = 0, UnlockCard = 1, RandomHero = 2, Diamond = 3, Mix = 4 };

enum class EnumUpgradeAttr : int { NONE = 0, ATK = 1, HP = 2, DEF = 3 };

}  // namespace Varnel::Data
