#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/DiverLevel/DiverLevelData.h"

namespace Varnel::Data {

// The diver-level track: per level a bonus, the player level that unlocks it and its price.
class DataDiverLevel : public DataBase {
public:
    std::shared_ptr<DiverLevelData> GetDiverLevelData(int id) const {
        return FindRecord(dicDiverLevelData, id);
    }
    std::vector<int> GetAllData() const { return dicDiverLevelData.Keys(); }
    int MaxLevel() const { return m_maxLevel; }
    void SetMaxLevel(int value) { m_maxLevel = value; }
    // Whether an unreached level before the first locked one is affordable.
    bool DiverLevelRedPoint() const;

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRDiverLevel> drDiverLevel;
    RecordDic<DiverLevelData> dicDiverLevelData;
    int m_maxLevel = 0;
};

}  // namespace Varnel::Data
