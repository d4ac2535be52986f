/*
 * Joins each entity row with its group, pool parameters and asset path at load, so later lookups
 * need no further joins. DataAssetsPath and DataPoolParam must have loaded their tables first,
 * because OnLoad reads from both.
 */
#include "GameMain/Scripts/Data/Framework/DataEntity.h"

#include "GameMain/Scripts/Data/Framework/DataAssetsPath.h"
#include "GameMain/Scripts/Data/Framework/DataPoolParam.h"
#include "platform/core/Log.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataEntity, ::Data> s_registration("Varnel.Data.DataEntity");
}

void DataEntity::OnPreload() {
    LoadDataTable("Entity");
    LoadDataTable("EntityGroup");
}

void DataEntity::OnLoad() {
    dtEntity = RequireDataTable<DREntity>("Can not get data table Entity");
    dtEntityGroup = RequireDataTable<DREntityGroup>("Can not get data table EntityGroup");
    // Both indexes start empty, so records left by an earlier load do not mix with the new ones.
    dicEntityData.Clear();
    dicEntityGroupData.Clear();
    auto* assets = RequireModule<DataAssetsPath>();
    auto* pools = RequireModule<DataPoolParam>();
    for (const auto& row : Rows(dtEntity)) {
        // A group enters the index through an entity that names it, so a group row used by no
        // entity gets no record.
        auto group =
            JoinRecord(dicEntityGroupData, dtEntityGroup, row->EntityGroupId(),
                       "Can not find EntityGroup id :", "Entity", row->Id(), [pools](auto groupRow) {
                           auto pool = pools->GetPoolParamData(groupRow->PoolParamId());
                           // A missing pool is logged but does not stop the load: the group record
                           // is still built with a null pool, and its entities stay available by
                           // id.
                           if (!pool) {
                               plat::Console::LogError(
                                   "Entity group '{}' ({}) names no PoolParam row {}; it is not registered.",
                                   groupRow->Name(), groupRow->Id(), groupRow->PoolParamId());
                           }
                           return std::make_shared<EntityGroupData>(groupRow, pool);
                       });
        // An unknown asset id throws here and ends the load, leaving just the entities joined so
        // far in the index.
        auto asset = assets->GetDRAssetsPathByAssetsId(row->AssetId(), "Entity", row->Id());
        dicEntityData.Add(row->Id(), std::make_shared<EntityData>(row, asset, group));
    }
}

void DataEntity::OnUnload() {
    DestroyDataTable<DREntity>();
    DestroyDataTable<DREntityGroup>();
    dtEntity = nullptr;
    dtEntityGroup = nullptr;
    dicEntityData.Clear();
    dicEntityGroupData.Clear();
}

std::vector<std::shared_ptr<EntityGroupData>> DataEntity::GetAllEntityGroupData() const {
    std::vector<std::shared_ptr<EntityGroupData>> groups;
    for (const auto& [id, group] : dicEntityGroupData) {
        // The null pool accepted in OnLoad is filtered out here, so callers can use the pool
        // parameters of each returned group without a test.
        if (group->PoolParamData()) groups.push_back(group);
    }
    return groups;
}

}  // namespace Varnel::Data
