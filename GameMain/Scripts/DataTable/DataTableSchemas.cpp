/*
 * Keeps one process-wide list of table schemas, sorted by table name as each one is added.
 */
#include "GameMain/Scripts/DataTable/DataTableSchemas.h"

#include <algorithm>

namespace Varnel {

namespace {
// Built on first use, so static registrars in other files can call Add in whatever order they are
// initialised.
std::vector<plat::DataTableSchema>& Storage() {
    static std::vector<plat::DataTableSchema> schemas;
    return schemas;
}
}  // namespace

void DataTableSchemas::Add(plat::DataTableSchema schema) {
    auto& all = Storage();
    auto at = std::lower_bound(
        all.begin(), all.end(), schema.tableName,
        [](const plat::DataTableSchema& s, const std::string& name) { return s.tableName < name; });
    // Inserting can move the elements, which invalidates pointers obtained earlier from Find.
    all.insert(at, std::move(schema));
}

const std::vector<plat::DataTableSchema>& DataTableSchemas::All() {
    return Storage();
}

const plat::DataTableSchema* DataTableSchemas::Find(std::string_view tableName) {
    for (const auto& s : Storage())
        if (s.tableName == tableName) return &s;
    return nullptr;
}

}  // namespace Varnel
