#pragma once

#include <string>

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "platform/serial/Archive.h"

namespace Varnel::Data {

// One owned equipment item. The profile holds items by shared pointer, so screens that keep an item and
// change it in place keep the very object the profile saves. The field names are those of the save file.
class Equipment {
public:
    int id = 0;
    int level = 0;
    int suitId = 0;
    EquipQuality quality = EquipQuality::None;
    bool isEquipped = false;
    std::string instanceId;  // tells apart items of equal design, level and quality

    // Every field at its default; the loader fills it.
    Equipment() = default;
    // A new item with a fresh instanceId.
    Equipment(int id, int level, int suitId, EquipQuality quality, bool isEquipped);

    void Visit(plat::Archive& ar);
};

}  // namespace Varnel::Data
