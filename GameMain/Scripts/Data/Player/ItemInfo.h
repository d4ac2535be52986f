#pragma once

#include <functional>
#include <string>
#include <utility>

#include "GameMain/Scripts/Definition/EnumItemType.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/core/OrderedDictionary.h"

namespace Varnel::Data {

// One parsed reward item. A part is a four-character kind prefix (two word characters, each followed by
// "_") and a decimal count, as in 1_2_500 (500 gems).
class ItemInfo {
public:
    EnumItemType enumItemType = EnumItemType::None;
    BIorF count;  // the number is in the float half
    std::string name;
    int shopItemId = 0;

    // What parsing needs from the running game; the profile module sets both.
    static std::function<float()> ShopGoldMultiple;      // of the player's current level
    static std::function<std::string(int wordId)> Text;  // the current language's text of a word id

    explicit ItemInfo(const std::string& itemStr);

    static std::pair<EnumItemType, BIorF> GetItemType(const std::string& itemStr);
    BIorF GetCount() const { return count; }
    std::string GetName() const;

    // Prefix to kind, all 29 prefixes.
    static const plat::OrderedDictionary<std::string, EnumItemType>& str2ItemType();
    // The word id of a kind's name; 0 for the kinds without one.
    static int NameWordId(EnumItemType type);
    static std::string TypeName(EnumItemType type);  // the member name, or the number
    // Splits a part into (prefix, count text); false when it is not of the reward form.
    static bool SplitPart(const std::string& itemStr, std::string& prefix, std::string& countText);
};

}  // namespace Varnel::Data
