/*
 * Resolves asset ids to rows of the AssetsPath table for the other data modules. Single lookups
 * throw on an unknown id, so callers get a usable row or an exception.
 */
#include "GameMain/Scripts/Data/Framework/DataAssetsPath.h"

#include <fmt/format.h>

#include "platform/core/FrameworkException.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataAssetsPath, ::Data> s_registration("Varnel.Data.DataAssetsPath");
}

void DataAssetsPath::OnPreload() {
    LoadDataTable("AssetsPath");
}

void DataAssetsPath::OnLoad() {
    dtAssetPath = GetDataTable<DRAssetsPath>();
    if (!dtAssetPath) throw plat::FrameworkException("Can not get data table AssetsPath");
}

void DataAssetsPath::OnUnload() {
    DestroyDataTable<DRAssetsPath>();
    dtAssetPath = nullptr;
}

// Asks for the table anew instead of returning dtAssetPath, so the answer does not depend on
// OnLoad having set the member.
DataTableRef<DRAssetsPath> DataAssetsPath::GetAssetsPathDataTable() const {
    return GetDataTable<DRAssetsPath>();
}

std::shared_ptr<const DRAssetsPath> DataAssetsPath::GetDRAssetsPathByAssetsId(int assetId,
                                                                              std::string_view namedByTable,
                                                                              int namedByRow) const {
    // Before load and after unload the member is null, and the lookup then ends in the same
    // exception as a missing id.
    auto row = dtAssetPath ? FindRow(dtAssetPath, assetId) : nullptr;
    if (!row)
        throw plat::FrameworkException(
            fmt::format("Can not find assetId {} from data table AssetsPath", assetId) +
            NamedBy(namedByTable, namedByRow));
    return row;
}

std::string DataAssetsPath::GetAssetsPathByAssetsId(int assetId) const {
    // Needs no null test because the row lookup throws instead of returning null.
    return GetDRAssetsPathByAssetsId(assetId)->AssetPath();
}

std::vector<std::shared_ptr<const DRAssetsPath>> DataAssetsPath::GetAllAssetsPathDataRaw() const {
    // Without a loaded table this gives an empty list, unlike the single lookup.
    return dtAssetPath ? Rows(dtAssetPath) : std::vector<std::shared_ptr<const DRAssetsPath>>{};
}

}  // namespace Varnel::Data
