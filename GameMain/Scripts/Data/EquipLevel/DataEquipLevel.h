#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/EquipLevel/EquipLevelData.h"

namespace Varnel::Data {

// Equipment levels: the price of each upgrade step and the level's attribute multiplier.
class DataEquipLevel : public DataBase {
public:
    std::shared_ptr<EquipLevelData> GetEquipLevelData(int level) const {
        return FindRecord(dicEquipLevelData, level);
    }
    std::vector<int> GetAllData() const { return dicEquipLevelData.Keys(); }
    // (coins, blueprints) that the upgrades of an item at `level` have cost: rows 1 to level - 1.
    std::pair<float, float> GetCurrentEquipCost(int level) const;

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DREquipLevel> dREquipLevel;
    RecordDic<EquipLevelData> dicEquipLevelData;
};

}  // namespace Varnel::Data
