/*
 * Joins shared table records into one read-only view of an entity: id and name come from the
 * entity row, the path from the asset row. The getters dereference both pointers unchecked, so
 * neither may be null.
 */
#pragma once

#include <memory>
#include <string>

#include "GameMain/Scripts/Data/Framework/EntityGroupData.h"
#include "GameMain/Scripts/DataTable/DRAssetsPath.h"
#include "GameMain/Scripts/DataTable/DREntity.h"

namespace Varnel::Data {

// The entity-table record: what showing an entity needs (asset path, group and its pool parameters).
class EntityData {
public:
    EntityData(std::shared_ptr<const DREntity> row, std::shared_ptr<const DRAssetsPath> asset,
               std::shared_ptr<Varnel::Data::EntityGroupData> group)
        : m_row(std::move(row)), m_asset(std::move(asset)), m_entityGroupData(std::move(group)) {}

    int Id() const { return m_row->Id(); }
    const std::string& Name() const { return m_row->Name(); }
    const std::string& AssetPath() const { return m_asset->AssetPath(); }
    // The method has the same name as its return type, so inside this class the type needs the
    // Varnel::Data qualifier.
    const std::shared_ptr<Varnel::Data::EntityGroupData>& EntityGroupData() const {
        return m_entityGroupData;
    }

private:
    std::shared_ptr<const DREntity> m_row;
    std::shared_ptr<const DRAssetsPath> m_asset;
    std::shared_ptr<Varnel::Data::EntityGroupData> m_entityGroupData;
};

}  // namespace Varnel::Data
