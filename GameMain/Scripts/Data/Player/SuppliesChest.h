/*
 * Plain record of a supplies chest's state, with one Visit that names its fields for the archive.
 */
#pragma once

#include <vector>

#include "platform/core/DateTime.h"
#include "platform/serial/Archive.h"

namespace Varnel::Data {

// Saved with the profile; nothing fills it.
class SuppliesChest {
public:
    int ItemType = 0;
    bool AdOpenBool = false;
    int KeyNum = 0;
    plat::DateTime LatestAdOpenDateTime;
    std::vector<int> OpenedGearTypes;

    SuppliesChest() = default;
    // The vector is taken by value and moved into the member, so a caller passing a temporary pays
    // for no copy.
    SuppliesChest(int itemType, bool adOpenBool, int keyNum, plat::DateTime latestAdOpenDateTime,
                  std::vector<int> openedGearTypes)
        : ItemType(itemType),
          AdOpenBool(adOpenBool),
          KeyNum(keyNum),
          LatestAdOpenDateTime(latestAdOpenDateTime),
          OpenedGearTypes(std::move(openedGearTypes)) {}

    // The quoted names identify the stored values; changing one would leave the value in existing
    // saves unread.
    void Visit(plat::Archive& ar) {
        ar.Field("ItemType", ItemType);
        ar.Field("AdOpenBool", AdOpenBool);
        ar.Field("KeyNum", KeyNum);
        ar.Field("LatestAdOpenDateTime", LatestAdOpenDateTime);
        ar.Field("OpenedGearTypes", OpenedGearTypes);
    }
};

}  // namespace Varnel::Data
