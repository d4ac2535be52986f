/*
 * Turns reward text such as 1_2_500 into a kind, a count and a display name. The constructor runs
 * the whole path: SplitPart checks the form, the prefix table gives the kind, the count is read
 * and, for shop coins, scaled, and the name is then looked up from the kind. Text that fails a
 * step yields kind None with count zero instead of an exception. Two static callbacks supply the
 * shop-coin multiple and the translated names, so they must be set before items that need them are
 * parsed.
 */
#include "GameMain/Scripts/Data/Player/ItemInfo.h"

#include <charconv>
#include <cmath>

#include "platform/core/Log.h"

namespace Varnel::Data {

// Read at parse time: an item keeps the multiple that applied when it was built, even if the
// player's level changes later.
std::function<float()> ItemInfo::ShopGoldMultiple;
std::function<std::string(int)> ItemInfo::Text;

namespace {

// Compares ranges directly instead of calling isalnum, whose result depends on the locale and
// which is undefined for negative char values.
bool IsWord(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

// Built on the first call and shared from then on. Each key includes both underscores, matching
// the four characters SplitPart cuts off; a key of another length would never be found.
const plat::OrderedDictionary<std::string, EnumItemType>& ItemInfo::str2ItemType() {
    static const plat::OrderedDictionary<std::string, EnumItemType> table = {
        {"7_1_", EnumItemType::ShopCoin},
        {"1_1_", EnumItemType::Coin},
        {"1_2_", EnumItemType::Diamond},
        {"1_3_", EnumItemType::Exp},
        {"1_4_", EnumItemType::RareKey},
        {"1_5_", EnumItemType::EpicKey},
        {"1_6_", EnumItemType::PassExp},
        {"1_7_", EnumItemType::HeroToken},
        {"1_8_", EnumItemType::HeroUnlockCard},
        {"1_9_", EnumItemType::AdTicket},
        {"2_0_", EnumItemType::RandomBlueprint},
        {"2_1_", EnumItemType::GlovesBlueprint},
        {"2_2_", EnumItemType::WeaponBlueprint},
        {"2_3_", EnumItemType::ArmorBlueprint},
        {"2_4_", EnumItemType::HelmetBlueprint},
        {"2_5_", EnumItemType::ShoesBlueprint},
        {"2_6_", EnumItemType::RingBlueprint},
        {"3_0_", EnumItemType::RandomEquip},
        {"3_1_", EnumItemType::Gloves},
        {"3_2_", EnumItemType::Weapon},
        {"3_3_", EnumItemType::Armor},
        {"3_4_", EnumItemType::Helmet},
        {"3_5_", EnumItemType::Shoes},
        {"3_6_", EnumItemType::Ring},
        {"4_0_", EnumItemType::RandomHero},
        {"5_0_", EnumItemType::RandomHeroCard},
        {"6_1_", EnumItemType::Pass},
        {"6_2_", EnumItemType::Noad},
        {"6_3_", EnumItemType::Speed},
    };
    return table;
}

// "^(\w_\w_)(\w+)$" with an ASCII word class: the prefix is the first four characters.
bool ItemInfo::SplitPart(const std::string& itemStr, std::string& prefix, std::string& countText) {
    // Four prefix characters plus at least one for the count, so "1_2_" alone is refused. The
    // check also makes the fixed indexes below valid.
    if (itemStr.size() < 5) return false;
    if (!IsWord(itemStr[0]) || itemStr[1] != '_' || !IsWord(itemStr[2]) || itemStr[3] != '_') return false;
    for (std::size_t i = 4; i < itemStr.size(); ++i) {
        // A minus sign is not a word character, so "1_2_-5" stops here and no negative count gets
        // through. Letters and underscores do pass, and are left for the number parser to refuse.
        if (!IsWord(itemStr[i])) return false;
    }
    prefix = itemStr.substr(0, 4);
    countText = itemStr.substr(4);
    // The outputs are written only on success; after false they keep what the caller had in them.
    return true;
}

std::pair<EnumItemType, BIorF> ItemInfo::GetItemType(const std::string& itemStr) {
    // Every early return hands back this pair, so a caller can recognise a failure by the kind
    // None.
    std::pair<EnumItemType, BIorF> result{EnumItemType::None, BIorF(0)};
    std::string prefix, countText;
    if (!SplitPart(itemStr, prefix, countText)) return result;
    const EnumItemType* type = str2ItemType().Find(prefix);
    // A well-formed part with an unknown prefix, such as 9_9_5, ends here without a log line.
    if (!type) return result;
    std::int32_t n = 0;
    auto [end, ec] = std::from_chars(countText.data(), countText.data() + countText.size(), n);
    // Both tests are needed: "12x" parses as 12 but stops early, while 2147483648 consumes all its
    // digits and reports out of range.
    if (ec != std::errc() || end != countText.data() + countText.size()) {
        // Letters or an out-of-range number where the count belongs: no item rather than a guess.
        plat::Log::Error("Reward part '{}' has a count that is not a 32-bit number", itemStr);
        return result;
    }
    result.first = *type;
    // A float holds whole numbers exactly only up to 16777216; larger counts may be rounded to a
    // neighbour.
    float count = static_cast<float>(n);
    if (*type == EnumItemType::ShopCoin) {
        // Without the callback the count stays as written in the part.
        float multiple = 1.0f;
        if (ShopGoldMultiple) {
            multiple = ShopGoldMultiple();
        } else {
            plat::Log::Error("No shop-coin multiple for reward part '{}'", itemStr);
        }
        float scaled = multiple * count;
        // Rounds down to whole coins: a multiple of 1.5 on 7_1_25 gives 37.5, stored as 37.
        count = std::floor(scaled);
    }
    result.second = BIorF(plat::BigInteger(0), count);
    return result;
}

ItemInfo::ItemInfo(const std::string& itemStr) {
    auto [type, parsed] = GetItemType(itemStr);
    enumItemType = type;
    count = parsed;
    // Has to follow the assignment of enumItemType, which GetName reads. The text is fetched once
    // here, so a later language change does not alter name; calling GetName again gives the
    // current text.
    name = GetName();
}

int ItemInfo::NameWordId(EnumItemType type) {
    switch (type) {
        case EnumItemType::ShopCoin:
        // Both coin kinds share one word, so their names cannot tell them apart.
        case EnumItemType::Coin:
            return 99;
        case EnumItemType::Diamond:
            return 106;
        case EnumItemType::RareKey:
            return 144;
        case EnumItemType::EpicKey:
            return 137;
        case EnumItemType::HeroToken:
            return 136;
        case EnumItemType::HeroUnlockCard:
            return 135;
        case EnumItemType::AdTicket:
            return 112;
        case EnumItemType::RandomBlueprint:
            return 140;
        case EnumItemType::GlovesBlueprint:
            return 634;
        case EnumItemType::WeaponBlueprint:
            return 630;
        case EnumItemType::ArmorBlueprint:
            return 632;
        case EnumItemType::HelmetBlueprint:
            return 633;
        case EnumItemType::ShoesBlueprint:
            return 629;
        case EnumItemType::RingBlueprint:
            return 631;
        case EnumItemType::RandomHero:
            return 143;
        case EnumItemType::RandomHeroCard:
            return 146;
        case EnumItemType::Noad:
            return 129;
        case EnumItemType::Speed:
            return 130;
        // Covers None, experience, passes and the equipment kinds; 0 makes GetName return an empty
        // name.
        default:
            return 0;
    }
}

std::string ItemInfo::GetName() const {
    int word = NameWordId(enumItemType);
    if (word == 0) return "";
    // With no text callback set, the name is empty rather than an error.
    return Text ? Text(word) : std::string();
}

std::string ItemInfo::TypeName(EnumItemType type) {
    // Indexed by the enum's numeric value, so the order must follow EnumItemType and not the
    // prefix table, where gloves come before weapons. A kind added in the middle of the enum needs
    // its name at the same position.
    static const char* const names[] = {"None",
                                        "ShopCoin",
                                        "Coin",
                                        "Diamond",
                                        "Exp",
                                        "RareKey",
                                        "EpicKey",
                                        "PassExp",
                                        "HeroToken",
                                        "HeroUnlockCard",
                                        "AdTicket",
                                        "RandomBlueprint",
                                        "GlovesBlueprint",
                                        "WeaponBlueprint",
                                        "ArmorBlueprint",
                                        "HelmetBlueprint",
                                        "ShoesBlueprint",
                                        "RingBlueprint",
                                        "RandomEquip",
                                        "Weapon",
                                        "Ring",
                                        "Gloves",
                                        "Helmet",
                                        "Armor",
                                        "Shoes",
                                        "RandomHero",
                                        "RandomHeroCard",
                                        "Pass",
                                        "Noad",
                                        "Speed"};
    int v = static_cast<int>(type);
    // A value outside the list is written as its number, so one cast from bad data still gives
    // readable text.
    return v >= 0 && v < static_cast<int>(std::size(names)) ? std::string(names[v]) : std::to_string(v);
}

}  // namespace Varnel::Data
