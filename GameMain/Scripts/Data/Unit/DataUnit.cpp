#include "GameMain/Scripts/Data/Unit/DataUnit.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataUnit, ::Data> s_registration("Varnel.Data.DataUnit");
}

void DataUnit::OnPreload() {
    LoadDataTable("Unit");
    LoadDataTable("Enemy");
}

// "Worker" is the text the log readers know for both tables; kept.
void DataUnit::OnLoad() {
    drUnit = IndexTable<DRUnit>(dicUnitData, "Can not get data table Worker");
    drEnemy = IndexTable<DREnemy>(dicEnemyData, "Can not get data table Worker");
}

void DataUnit::OnUnload() {
    DestroyDataTable<DRUnit>();
    DestroyDataTable<DREnemy>();
    drUnit = nullptr;
    drEnemy = nullptr;
    dicUnitData.Clear();
    dicEnemyData.Clear();
}

}  // namespace Varnel::Data
