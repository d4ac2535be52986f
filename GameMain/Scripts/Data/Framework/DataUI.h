#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Framework/UIData.h"
#include "GameMain/Scripts/DataTable/DRUIForm.h"
#include "GameMain/Scripts/DataTable/DRUIGroup.h"

namespace Varnel::Data {

// Screen id to form asset, screen group and open flags; groups in the order of their first form.
class DataUI : public DataBase {
public:
    std::shared_ptr<UIData> GetUIData(int id) const { return FindRecord(dicUIData, id); }
    std::shared_ptr<UIGroupData> GetUIGroupData(int id) const { return FindRecord(dicUIGroupData, id); }
    std::vector<std::shared_ptr<UIData>> GetAllUIData() const { return dicUIData.Values(); }
    std::vector<std::shared_ptr<UIGroupData>> GetAllUIGroupData() const { return dicUIGroupData.Values(); }

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRUIForm> dtUIForm;
    DataTableRef<DRUIGroup> dtUIGroup;
    RecordDic<UIData> dicUIData;
    RecordDic<UIGroupData> dicUIGroupData;
};

}  // namespace Varnel::Data
