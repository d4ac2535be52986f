#pragma once

#include <memory>

#include "GameMain/Scripts/DataTable/DataTableSchemas.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/datatable/DataTableRow.h"
#include "platform/framework/datatable/DataTableRowPlacement.h"
#include "platform/framework/datatable/DataTableSchema.h"

namespace Varnel {

// Static registrar of a row class: its factory under "Varnel.DR" + table name (the name that
// DataTableExtension looks up) and its schema for the tools.
template <class T>
struct DataRowRegistration {
    DataRowRegistration() {
        plat::TypeRegistry::Register<plat::DataTableRow>(
            T::TypeName, [] { return std::unique_ptr<plat::DataTableRow>(new T()); });
        plat::DataTableRowPlacement::Register(T::TypeName, plat::DataTableRowPlacement::Of<T>());
        DataTableSchemas::Add(plat::DataTableSchema::Of<T>(T::TableName, T::TypeName));
    }
};

}  // namespace Varnel
