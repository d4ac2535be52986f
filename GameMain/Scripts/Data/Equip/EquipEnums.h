#pragma once

namespace Varnel::Data {

// Filters of the equipment screen (Suit, All) and the six parts, named as the Part cell names them.
enum class EquipType : int {
    Suit = 0,
    All = 1,
    Weapon = 2,
    Ring = 3,
    Gloves = 4,
    Helmet = 5,
    Armor = 6,
    Shoes = 7
};

// Order of the equipment lists.
enum class SortType : int { Quality = 0, Level = 1 };

}  // namespace Varnel::Data
