/*
 * Ties the Shop table to the module's life cycle: requested in preload, indexed into records on
 * load, destroyed and forgotten on unload.
 */
#include "GameMain/Scripts/Data/Shop/DataShop.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataShop, ::Data> s_registration("Varnel.Data.DataShop");
}

void DataShop::OnPreload() {
    LoadDataTable("Shop");
}

void DataShop::OnLoad() {
    drShop = IndexTable<DRShop>(dicShopData, "Can not get data table shop");
}

void DataShop::OnUnload() {
    DestroyDataTable<DRShop>();
    drShop = nullptr;
    dicShopData.Clear();
}

}  // namespace Varnel::Data
