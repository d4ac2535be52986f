/*
 * Brings a form row, its asset path and its group record together behind read-only getters. The
 * flags and id are read from the row and the path from the asset, so both pointers must be set;
 * the group pointer is returned without being dereferenced.
 */
#pragma once

#include <memory>
#include <string>

#include "GameMain/Scripts/Data/Framework/UIGroupData.h"
#include "GameMain/Scripts/DataTable/DRAssetsPath.h"
#include "GameMain/Scripts/DataTable/DRUIForm.h"

namespace Varnel::Data {

// A screen with its form asset, its shared group record and its open flags.
class UIData {
public:
    UIData(std::shared_ptr<const DRUIForm> row, std::shared_ptr<const DRAssetsPath> asset,
           std::shared_ptr<Varnel::Data::UIGroupData> group)
        : m_row(std::move(row)), m_asset(std::move(asset)), m_uiGroupData(std::move(group)) {}

    int Id() const { return m_row->Id(); }
    // Qualified because the method hides the class of the same name.
    const std::shared_ptr<Varnel::Data::UIGroupData>& UIGroupData() const { return m_uiGroupData; }
    const std::string& AssetPath() const { return m_asset->AssetPath(); }
    bool AllowMultiInstance() const { return m_row->AllowMultiInstance(); }
    bool PauseCoveredUIForm() const { return m_row->PauseCoveredUIForm(); }

private:
    std::shared_ptr<const DRUIForm> m_row;
    std::shared_ptr<const DRAssetsPath> m_asset;
    std::shared_ptr<Varnel::Data::UIGroupData> m_uiGroupData;
};

}  // namespace Varnel::Data
