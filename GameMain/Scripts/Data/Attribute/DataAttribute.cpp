#include "GameMain/Scripts/Data/Attribute/DataAttribute.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataAttribute, ::Data> s_registration("Varnel.Data.DataAttribute");
}

void DataAttribute::OnPreload() {
    LoadDataTable("Attribute");
}

// The message names the row class; kept as the log readers know it.
void DataAttribute::OnLoad() {
    dRAttribute = IndexTable<DRAttribute>(dicAttributeData, "Can not get data table DRAttribute");
}

void DataAttribute::OnUnload() {
    DestroyDataTable<DRAttribute>();
    dRAttribute = nullptr;
    dicAttributeData.Clear();
}

}  // namespace Varnel::Data
