/*
 * Keeps two tables, Unit and Enemy, in one module that loads and unloads them together. Each has
 * its own dictionary, so the same id can stand for a unit and for an enemy.
 */
#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Unit/EnemyData.h"
#include "GameMain/Scripts/Data/Unit/UnitData.h"

namespace Varnel::Data {

// The units and enemies of the unit tables.
class DataUnit : public DataBase {
public:
    std::shared_ptr<UnitData> GetUnitData(int id) const { return FindRecord(dicUnitData, id); }
    std::shared_ptr<EnemyData> GetEnemyData(int id) const { return FindRecord(dicEnemyData, id); }
    // Refers to the live dictionary, which OnUnload empties; GetAllEnemyData hands out a separate
    // list instead.
    const RecordDic<UnitData>& GetAllUnitData() const { return dicUnitData; }
    std::vector<std::shared_ptr<EnemyData>> GetAllEnemyData() const { return dicEnemyData.Values(); }

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRUnit> drUnit;
    RecordDic<UnitData> dicUnitData;
    DataTableRef<DREnemy> drEnemy;
    RecordDic<EnemyData> dicEnemyData;
};

}  // namespace Varnel::Data
