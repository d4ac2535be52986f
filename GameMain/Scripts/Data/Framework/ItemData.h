/*
 * Combines an item row, an asset row and a group record without copying their contents. The row
 * and the asset are dereferenced without a check, so both must be set at construction; the group
 * is just handed on.
 */
#pragma once

#include <memory>
#include <string>

#include "GameMain/Scripts/Data/Framework/ItemGroupData.h"
#include "GameMain/Scripts/DataTable/DRAssetsPath.h"
#include "GameMain/Scripts/DataTable/DRItem.h"

namespace Varnel::Data {

// The item-table record: what showing an item needs (asset path, group and its pool parameters).
class ItemData {
public:
    ItemData(std::shared_ptr<const DRItem> row, std::shared_ptr<const DRAssetsPath> asset,
             std::shared_ptr<Varnel::Data::ItemGroupData> group)
        : m_row(std::move(row)), m_asset(std::move(asset)), m_itemGroupData(std::move(group)) {}

    int Id() const { return m_row->Id(); }
    const std::string& Name() const { return m_row->Name(); }
    const std::string& AssetPath() const { return m_asset->AssetPath(); }
    // Hands out the stored pointer by reference; the type is qualified because the method name
    // hides it in this class.
    const std::shared_ptr<Varnel::Data::ItemGroupData>& ItemGroupData() const { return m_itemGroupData; }

private:
    std::shared_ptr<const DRItem> m_row;
    std::shared_ptr<const DRAssetsPath> m_asset;
    std::shared_ptr<Varnel::Data::ItemGroupData> m_itemGroupData;
};

}  // namespace Varnel::Data
