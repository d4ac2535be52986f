#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Framework/ItemData.h"
#include "GameMain/Scripts/DataTable/DRItem.h"
#include "GameMain/Scripts/DataTable/DRItemGroup.h"

namespace Varnel::Data {

// Item id to item template and group with its pool parameters.
class DataItem : public DataBase {
public:
    std::shared_ptr<ItemData> GetItemData(int id) const { return FindRecord(dicItemData, id); }
    std::shared_ptr<ItemGroupData> GetItemGroupData(int id) const { return FindRecord(dicItemGroupData, id); }
    std::vector<std::shared_ptr<ItemData>> GetAllItemData() const { return dicItemData.Values(); }
    // The groups that can be registered: a group without pool parameters was logged at load and is left out.
    std::vector<std::shared_ptr<ItemGroupData>> GetAllItemGroupData() const;

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRItem> dtItem;
    DataTableRef<DRItemGroup> dtItemGroup;
    RecordDic<ItemData> dicItemData;
    RecordDic<ItemGroupData> dicItemGroupData;
};

}  // namespace Varnel::Data
