#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Framework/EntityData.h"
#include "GameMain/Scripts/DataTable/DREntity.h"
#include "GameMain/Scripts/DataTable/DREntityGroup.h"

namespace Varnel::Data {

// Entity id to entity template and group with its pool parameters.
class DataEntity : public DataBase {
public:
    std::shared_ptr<EntityData> GetEntityData(int id) const { return FindRecord(dicEntityData, id); }
    std::shared_ptr<EntityGroupData> GetEntityGroupData(int id) const {
        return FindRecord(dicEntityGroupData, id);
    }
    std::vector<std::shared_ptr<EntityData>> GetAllEntityData() const { return dicEntityData.Values(); }
    // The groups that can be registered: a group without pool parameters was logged at load and is left out.
    std::vector<std::shared_ptr<EntityGroupData>> GetAllEntityGroupData() const;

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DREntity> dtEntity;
    DataTableRef<DREntityGroup> dtEntityGroup;
    RecordDic<EntityData> dicEntityData;
    RecordDic<EntityGroupData> dicEntityGroupData;
};

}  // namespace Varnel::Data
