#pragma once

namespace Varnel {

// Item ids: the key of a row in the item table (1019 is not used). Passed as plain integers where a table key
// is needed.
enum class EnumItem : int {
    None = 0,
    UIItemBuyer = 1001,
    UIItemSeaweedAdd = 1002,
    UIItemSeaLevelReward = 1003,
    UIItemEquip = 1004,
    UIBlueprintItem = 1005,
    UIItemGoods = 1006,
    UIPetEquipItem = 1007,
    UIPetItem = 1008,
    UIMountEquipItem = 1009,
    UIMountItem = 1010,
    UILuckyWheelItem = 1011,
    UIItemSkin = 1012,
    UIBoosterMainIcon = 1013,
    UIItemEmergencyKitPoint = 1014,
    UIItemWorker = 1015,
    UIItemFishAdd = 1016,
    UIItemDropCoin = 1017,
    UIItemAreaStarAnim = 1018,
    UIItemCoinCost = 1020,
};

}  // namespace Varnel
