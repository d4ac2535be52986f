/*
 * Requests the ShopCategory table in preload, builds the lookup by id from it on load, and on
 * unload destroys the table and empties that lookup, so later finds have no records to search.
 */
#include "GameMain/Scripts/Data/Shop/DataShopCategory.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataShopCategory, ::Data> s_registration("Varnel.Data.DataShopCategory");
}

void DataShopCategory::OnPreload() {
    LoadDataTable("ShopCategory");
}

void DataShopCategory::OnLoad() {
    drShopCategory = IndexTable<DRShopCategory>(dicShopCategoryData, "Can not get data table ShopCategory");
}

void DataShopCategory::OnUnload() {
    DestroyDataTable<DRShopCategory>();
    drShopCategory = nullptr;
    dicShopCategoryData.Clear();
}

}  // namespace Varnel::Data
