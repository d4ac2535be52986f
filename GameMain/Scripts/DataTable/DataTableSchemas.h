#pragma once

#include <string_view>
#include <vector>

#include "platform/framework/datatable/DataTableSchema.h"

namespace Varnel {

// The schemas of every row class, filled by their static registrars.
class DataTableSchemas {
public:
    static void Add(plat::DataTableSchema schema);
    // Sorted by table name.
    static const std::vector<plat::DataTableSchema>& All();
    static const plat::DataTableSchema* Find(std::string_view tableName);
};

}  // namespace Varnel
