/*
 * Turns an entity id into a show request: the id is looked up as a row, the row's entity group is
 * created if the module lacks it, and the request goes to the entity module under the caller's
 * serial id.
 */
#include "GameMain/Scripts/Extension/EntityExtension.h"

#include "GameMain/Scripts/Data/Framework/DataEntity.h"
#include "platform/core/Log.h"
#include "platform/framework/entity/EntityModule.h"

namespace Varnel {

// The argument is unused, so one counter serves whatever module is passed; counting up first makes
// the first id 1 and leaves 0 unused.
int EntityExtension::GenerateSerialId(plat::EntityModule& /*entityComponent*/) {
    return ++s_SerialId;
}

std::optional<EntityExtension::EntityRow> EntityExtension::RowFromData(int entityId) {
    auto* dataEntity = Data::DataBase::GetModule<Data::DataEntity>();
    auto row = dataEntity ? dataEntity->GetEntityData(entityId) : nullptr;
    // A row is usable only with its group and that group's pool settings; a gap anywhere in the
    // chain counts as no row.
    if (!row || !row->EntityGroupData() || !row->EntityGroupData()->PoolParamData()) return std::nullopt;
    auto& group = *row->EntityGroupData();
    auto& pool = *group.PoolParamData();
    return EntityRow{row->AssetPath(),
                     group.Name(),
                     pool.InstanceAutoReleaseInterval(),
                     pool.InstanceCapacity(),
                     pool.InstanceExpireTime(),
                     pool.InstancePriority()};
}

void EntityExtension::ShowEntity(plat::EntityModule& entityComponent, int serialId, int entityId,
                                 const std::string& logicType, void* userData) {
    // A replaced source has the last word: if it finds nothing, the data module is not asked.
    std::optional<EntityRow> row = s_rowSource ? s_rowSource(entityId) : RowFromData(entityId);
    if (!row) {
        plat::Log::Error("Can not load entity id '{}' from data table.", entityId);
        return;
    }
    // The pool settings count only for the first entity of a group; later rows with the same group
    // name do not change them.
    if (!entityComponent.HasEntityGroup(row->groupName)) {
        entityComponent.AddEntityGroup(row->groupName, row->instanceAutoReleaseInterval,
                                       row->instanceCapacity, row->instanceExpireTime, row->instancePriority);
    }
    entityComponent.ShowEntity(serialId, logicType, row->assetPath, row->groupName, EntityAssetPriority,
                               userData);
}

}  // namespace Varnel
