#pragma once

#include <memory>
#include <string>

#include "GameMain/Scripts/DataTable/DRAssetsPath.h"
#include "GameMain/Scripts/DataTable/DRScene.h"

namespace Varnel::Data {

// A scene with its asset path and the procedure to enter once it has loaded.
class SceneData {
public:
    SceneData(std::shared_ptr<const DRScene> row, std::shared_ptr<const DRAssetsPath> asset)
        : m_row(std::move(row)), m_asset(std::move(asset)) {}

    int Id() const { return m_row->Id(); }
    const std::string& AssetPath() const { return m_asset->AssetPath(); }
    const std::string& Procedure() const { return m_row->Procedure(); }

private:
    std::shared_ptr<const DRScene> m_row;
    std::shared_ptr<const DRAssetsPath> m_asset;
};

}  // namespace Varnel::Data
