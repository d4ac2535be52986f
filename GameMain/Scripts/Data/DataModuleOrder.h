#pragma once

namespace Varnel::Data {

// The data modules by registered type name, in the order the data component must list them: the asset-path
// and pool-parameter modules before the modules that join their rows, and the profile module last, after
// every module it reads when it loads. The fan-outs (init, preload, load) follow this order.
inline constexpr const char* kDataModuleOrder[] = {
    "Varnel.Data.DataAssetsPath",   "Varnel.Data.DataPoolParam",  "Varnel.Data.DataScene",
    "Varnel.Data.DataSetting",      "Varnel.Data.DataSound",      "Varnel.Data.DataUI",
    "Varnel.Data.DataEntity",       "Varnel.Data.DataItem",       "Varnel.Data.DataCharacter",
    "Varnel.Data.DataCard",         "Varnel.Data.DataAttribute",  "Varnel.Data.DataSkill",
    "Varnel.Data.DataUnit",         "Varnel.Data.DataUpgrade",    "Varnel.Data.DataWorkshop",
    "Varnel.Data.DataEquip",        "Varnel.Data.DataEquipLevel", "Varnel.Data.DataEquipQuality",
    "Varnel.Data.DataLevel",        "Varnel.Data.DataWave",       "Varnel.Data.DataShop",
    "Varnel.Data.DataShopCategory", "Varnel.Data.DataShopItem",   "Varnel.Data.DataChest",
    "Varnel.Data.DataDailyShop",    "Varnel.Data.DataGoods",      "Varnel.Data.DataFunction",
    "Varnel.Data.DataGuide",        "Varnel.Data.DataDiverLevel", "Varnel.Data.DataPlayer",
};

}  // namespace Varnel::Data
