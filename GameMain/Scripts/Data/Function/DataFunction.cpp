#include "GameMain/Scripts/Data/Function/DataFunction.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataFunction, ::Data> s_registration("Varnel.Data.DataFunction");
}

void DataFunction::OnPreload() {
    LoadDataTable("Function");
}

// "Worker" is the text the log readers know for this table; kept.
void DataFunction::OnLoad() {
    drFunction = IndexTable<DRFunction>(dicFunctionData, "Can not get data table Worker");
}

void DataFunction::OnUnload() {
    DestroyDataTable<DRFunction>();
    drFunction = nullptr;
    dicFunctionData.Clear();
}

}  // namespace Varnel::Data
