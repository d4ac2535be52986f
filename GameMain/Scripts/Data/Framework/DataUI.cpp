/*
 * Joins each UI form row with its UI group and asset row at load, and drops both tables and both
 * indexes at unload. DataAssetsPath must be loaded first.
 */
#include "GameMain/Scripts/Data/Framework/DataUI.h"

#include "GameMain/Scripts/Data/Framework/DataAssetsPath.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataUI, ::Data> s_registration("Varnel.Data.DataUI");
}

void DataUI::OnPreload() {
    LoadDataTable("UIForm");
    LoadDataTable("UIGroup");
}

void DataUI::OnLoad() {
    dtUIForm = RequireDataTable<DRUIForm>("Can not get data table UIForm");
    dtUIGroup = RequireDataTable<DRUIGroup>("Can not get data table UIGroup");
    // Clearing first keeps a second load from mixing with earlier records.
    dicUIData.Clear();
    dicUIGroupData.Clear();
    auto* assets = RequireModule<DataAssetsPath>();
    for (const auto& row : Rows(dtUIForm)) {
        // Groups are reached through the forms, so one that no form names is not indexed.
        auto group =
            JoinRecord(dicUIGroupData, dtUIGroup, row->UIGroupId(), "Can not find UIGroup id :", "UIForm",
                       row->Id(), [](auto groupRow) { return std::make_shared<UIGroupData>(groupRow); });
        // Throws on an unknown asset id, naming the form row, and the load ends there.
        auto asset = assets->GetDRAssetsPathByAssetsId(row->AssetId(), "UIForm", row->Id());
        dicUIData.Add(row->Id(), std::make_shared<UIData>(row, asset, group));
    }
}

void DataUI::OnUnload() {
    DestroyDataTable<DRUIForm>();
    DestroyDataTable<DRUIGroup>();
    dtUIForm = nullptr;
    dtUIGroup = nullptr;
    dicUIData.Clear();
    dicUIGroupData.Clear();
}

}  // namespace Varnel::Data
