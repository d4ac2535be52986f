/*
 * Loads and releases the ShopItem table and answers which items are of a given type.
 */
#include "GameMain/Scripts/Data/Shop/DataShopItem.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataShopItem, ::Data> s_registration("Varnel.Data.DataShopItem");
}

void DataShopItem::OnPreload() {
    LoadDataTable("ShopItem");
}

void DataShopItem::OnLoad() {
    drShopItems = IndexTable<DRShopItem>(dicShopItemData, "Can not get data table shopItem");
}

void DataShopItem::OnUnload() {
    DestroyDataTable<DRShopItem>();
    drShopItems = nullptr;
    dicShopItemData.Clear();
}

// Scans every record on each call, and an unmatched type gives an empty list. With ids 1, 2, 3 of
// types 5, 7, 5, asking for 5 returns 1 and 3.
std::vector<int> DataShopItem::GetShopItemDatas(int type) const {
    std::vector<int> ids;
    for (const auto& [id, item] : dicShopItemData) {
        if (item->Type() == type) ids.push_back(id);
    }
    return ids;
}

}  // namespace Varnel::Data
