#pragma once

#include <memory>
#include <string>
#include <tuple>

namespace plat {
class Sprite;
class Transform;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class CardData;
class DataCard;
class DataPlayer;
}  // namespace Data

// What the card-skill pages share: the modules, a card's collection entry, the slot price and capacity,
// and a card's frame, banner, icon and level on a cell.
class CardSkillKit {
public:
    static Data::DataPlayer* Player();
    static Data::DataCard* Cards();
    // (locked, level, copies) of a collected card; (true, 1, 0) when it is not collected.
    static std::tuple<bool, int, int> Entry(int cardId);
    // The gems the lock slot costs with `slotEntries` entries: 50 x 2^(n - 2).
    static long long SlotPrice(int slotEntries);
    // The slots a card can go into: every entry that is not locked.
    static int SlotCapacity();
    static const plat::Sprite* Icon(const Data::CardData& card);
    // "Level {0}" of a card, in the player's language.
    static std::string LevelText(int level);
    // The frame, level banner, icon and "Level {0}" text of a card cell, by object name (a null name is
    // left alone).
    static void ShowCard(UIBehavior* cell, const Data::CardData& card, const char* bg, const char* banner,
                         const char* icon, const char* levelText);
};

}  // namespace Varnel
