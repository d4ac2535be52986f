/*
 * Hands out pool settings by id from an index that OnLoad fills and OnUnload clears.
 */
#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Framework/PoolParamData.h"

namespace Varnel::Data {

// Object-pool settings shared by the entity and item groups.
class DataPoolParam : public DataBase {
public:
    // An unknown id gives null, which the entity and item modules test for and log when they join
    // their groups.
    std::shared_ptr<PoolParamData> GetPoolParamData(int id) const { return FindRecord(dicPoolParam, id); }
    std::vector<std::shared_ptr<PoolParamData>> GetAllPoolParamData() const { return dicPoolParam.Values(); }

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRPoolParam> dtPoolParam;
    RecordDic<PoolParamData> dicPoolParam;
};

}  // namespace Varnel::Data
