/*
 * Builds the item records at load by joining each item row to its group, the group's pool
 * parameters and its asset path. It relies on the tables of DataAssetsPath and DataPoolParam being
 * loaded already.
 */
#include "GameMain/Scripts/Data/Framework/DataItem.h"

#include "GameMain/Scripts/Data/Framework/DataAssetsPath.h"
#include "GameMain/Scripts/Data/Framework/DataPoolParam.h"
#include "platform/core/Log.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataItem, ::Data> s_registration("Varnel.Data.DataItem");
}

void DataItem::OnPreload() {
    LoadDataTable("Item");
    LoadDataTable("ItemGroup");
}

void DataItem::OnLoad() {
    dtItem = RequireDataTable<DRItem>("Can not get data table Item");
    dtItemGroup = RequireDataTable<DRItemGroup>("Can not get data table ItemGroup");
    // Emptied before the loop so that loading again does not add to old records.
    dicItemData.Clear();
    dicItemGroupData.Clear();
    auto* assets = RequireModule<DataAssetsPath>();
    auto* pools = RequireModule<DataPoolParam>();
    for (const auto& row : Rows(dtItem)) {
        // The loop runs over items, not groups, so a group that no item names never becomes a
        // record.
        auto group =
            JoinRecord(dicItemGroupData, dtItemGroup, row->ItemGroupId(),
                       "Can not find ItemGroup id :", "Item", row->Id(), [pools](auto groupRow) {
                           auto pool = pools->GetPoolParamData(groupRow->PoolParamId());
                           // The error is not fatal: the group keeps a null pool, GetItemGroupData
                           // can still find it, and GetAllItemGroupData leaves it out.
                           if (!pool) {
                               plat::Console::LogError(
                                   "Item group '{}' ({}) names no PoolParam row {}; it is not registered.",
                                   groupRow->Name(), groupRow->Id(), groupRow->PoolParamId());
                           }
                           return std::make_shared<ItemGroupData>(groupRow, pool);
                       });
        // Throws when the asset id is unknown; the table name and row id passed along let the
        // message point at the item at fault.
        auto asset = assets->GetDRAssetsPathByAssetsId(row->AssetId(), "Item", row->Id());
        dicItemData.Add(row->Id(), std::make_shared<ItemData>(row, asset, group));
    }
}

void DataItem::OnUnload() {
    DestroyDataTable<DRItem>();
    DestroyDataTable<DRItemGroup>();
    dtItem = nullptr;
    dtItemGroup = nullptr;
    dicItemData.Clear();
    dicItemGroupData.Clear();
}

std::vector<std::shared_ptr<ItemGroupData>> DataItem::GetAllItemGroupData() const {
    std::vector<std::shared_ptr<ItemGroupData>> groups;
    for (const auto& [id, group] : dicItemGroupData) {
        // Of three groups with pools A, none and B, the result holds the first and third, in index
        // order.
        if (group->PoolParamData()) groups.push_back(group);
    }
    return groups;
}

}  // namespace Varnel::Data
