#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Upgrade/UpgradeData.h"

namespace Varnel::Data {

// The attribute-upgrade chain, kept sorted by ascending step.
class DataUpgrade : public DataBase {
public:
    std::shared_ptr<UpgradeData> GetUpgradeData(int id) const { return FindRecord(dicUpgradeDatas, id); }
    const RecordDic<UpgradeData>& GetDicData() const { return dicUpgradeDatas; }
    const std::vector<std::shared_ptr<UpgradeData>>& GetAllData() const { return listUpgradeDatas; }
    // The highest step; 0 (logged) for an empty chain.
    int GetMaxId() const;

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRUpgrade> drUpgrades;
    RecordDic<UpgradeData> dicUpgradeDatas;
    std::vector<std::shared_ptr<UpgradeData>> listUpgradeDatas;
};

}  // namespace Varnel::Data
