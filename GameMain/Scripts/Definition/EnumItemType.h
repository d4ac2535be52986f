#pragma once

namespace Varnel::Data {

// The reward item kinds. Stored as the integer: values must stay stable.
enum class EnumItemType : int {
    None = 0,
    ShopCoin = 1,
    Coin = 2,
    Diamond = 3,
    Exp = 4,
    RareKey = 5,
    EpicKey = 6,
    PassExp = 7,
    HeroToken = 8,
    HeroUnlockCard = 9,
    AdTicket = 10,
    RandomBlueprint = 11,
    GlovesBlueprint = 12,
    WeaponBlueprint = 13,
    ArmorBlueprint = 14,
    HelmetBlueprint = 15,
    ShoesBlueprint = 16,
    RingBlueprint = 17,
    RandomEquip = 18,
    Weapon = 19,
    Ring = 20,
    Gloves = 21,
    Helmet = 22,
    Armor = 23,
    Shoes = 24,
    RandomHero = 25,
    RandomHeroCard = 26,
    Pass = 27,
    Noad = 28,
    Speed = 29,
};

}  // namespace Varnel::Data
