/*
 * Loads the PoolParam table and indexes its rows by id, ready for the entity and item modules to
 * look up while they load.
 */
#include "GameMain/Scripts/Data/Framework/DataPoolParam.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataPoolParam, ::Data> s_registration("Varnel.Data.DataPoolParam");
}

void DataPoolParam::OnPreload() {
    LoadDataTable("PoolParam");
}

void DataPoolParam::OnLoad() {
    dtPoolParam = IndexTable<DRPoolParam>(dicPoolParam, "Can not get data table PoolParam");
}

void DataPoolParam::OnUnload() {
    DestroyDataTable<DRPoolParam>();
    dtPoolParam = nullptr;
    dicPoolParam.Clear();
}

}  // namespace Varnel::Data
