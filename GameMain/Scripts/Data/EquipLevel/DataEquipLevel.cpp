/*
 * Loads the equipment level table into an index by level and adds up what an item's past upgrades
 * cost.
 */
#include "GameMain/Scripts/Data/EquipLevel/DataEquipLevel.h"

#include "platform/core/Log.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataEquipLevel, ::Data> s_registration("Varnel.Data.DataEquipLevel");
}

void DataEquipLevel::OnPreload() {
    LoadDataTable("EquipLevel");
}

// The message names the row class; kept as the log readers know it.
void DataEquipLevel::OnLoad() {
    dREquipLevel = IndexTable<DREquipLevel>(dicEquipLevelData, "Can not get data table DREquipLevel");
}

void DataEquipLevel::OnUnload() {
    DestroyDataTable<DREquipLevel>();
    dREquipLevel = nullptr;
    dicEquipLevelData.Clear();
}

// Row n prices the step from level n to n + 1, so level 4 sums rows 1, 2 and 3, and level 1 or
// below gives (0, 0).
std::pair<float, float> DataEquipLevel::GetCurrentEquipCost(int level) const {
    float coins = 0;
    float blueprints = 0;
    for (int paid = 1; paid < level; ++paid) {
        auto row = GetEquipLevelData(paid);
        if (!row) {
            plat::Console::LogError("GetCurrentEquipCost: no EquipLevel row {}; the refund stops there.",
                                    paid);
            // Keeps the partial sums: with row 3 missing, level 5 returns the cost of rows 1 and
            // 2.
            break;
        }
        coins += row->CoinCost();
        blueprints += static_cast<float>(row->BluePrintCost());
    }
    return {coins, blueprints};
}

}  // namespace Varnel::Data
