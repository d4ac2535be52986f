/*
 * Loads the Upgrade table into a dictionary for lookups by id and a list sorted by id for walking
 * the chain in order.
 */
#include "GameMain/Scripts/Data/Upgrade/DataUpgrade.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataUpgrade, ::Data> s_registration("Varnel.Data.DataUpgrade");
}

void DataUpgrade::OnPreload() {
    LoadDataTable("Upgrade");
}

void DataUpgrade::OnLoad() {
    drUpgrades = IndexTable<DRUpgrade>(dicUpgradeDatas, "Can not get data table Upgrade");
    // The list shares its records with the dictionary; rows 3, 1, 2 become 1, 2, 3 here.
    listUpgradeDatas = dicUpgradeDatas.Values();
    std::stable_sort(listUpgradeDatas.begin(), listUpgradeDatas.end(),
                     [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
}

void DataUpgrade::OnUnload() {
    DestroyDataTable<DRUpgrade>();
    drUpgrades = nullptr;
    dicUpgradeDatas.Clear();
}

int DataUpgrade::GetMaxId() const {
    // back() on an empty vector is undefined, hence the early return.
    if (listUpgradeDatas.empty()) {
        plat::Console::LogError("GetMaxId: the attribute-upgrade chain is empty.");
        return 0;
    }
    // The last entry is the highest only because OnLoad sorted the list.
    return listUpgradeDatas.back()->Id();
}

}  // namespace Varnel::Data
