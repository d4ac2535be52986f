#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/DataTable/DRAssetsPath.h"

namespace Varnel::Data {

// Asset id to asset path; every other table names its assets by id only.
class DataAssetsPath : public DataBase {
public:
    DataTableRef<DRAssetsPath> GetAssetsPathDataTable() const;
    // A missing id is a content error of the joining table: it raises.
    // A missing row raises an error naming the row that points at it, when given.
    std::shared_ptr<const DRAssetsPath> GetDRAssetsPathByAssetsId(int assetId,
                                                                  std::string_view namedByTable = {},
                                                                  int namedByRow = 0) const;
    std::string GetAssetsPathByAssetsId(int assetId) const;
    std::vector<std::shared_ptr<const DRAssetsPath>> GetAllAssetsPathDataRaw() const;

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRAssetsPath> dtAssetPath;
};

}  // namespace Varnel::Data
