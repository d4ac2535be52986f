// The row reader on hostile bytes: the first byte picks a table, the rest is that table's file, framed
// and parsed as the data-table module does; the same bytes also go through the text-row parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "GameMain/Scripts/DataTable/DataTableSchemas.h"
#include "platform/core/Log.h"
#include "platform/framework/datatable/DataTableBase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (plat::Log::SetLevel(plat::LogLevel::None), true);
    (void)quiet;
    const auto& schemas = Varnel::DataTableSchemas::All();
    if (size == 0 || schemas.empty()) return 0;
    const plat::DataTableSchema& schema = schemas[data[0] % schemas.size()];
    plat::DataTableBase table(nullptr, schema.rowTypeName, "", schema.create);
    std::string error;
    if (table.ParseData(data + 1, size - 1, schema.tableName + ".bytes", error)) {
        for (const auto& row : table.GetAllDataRows()) {
            // Read every cell back and encode it again: what was accepted must be whole.
            (void)schema.values(*row);
            (void)schema.encodeBody(*row);
        }
    } else if (error.empty() || table.Count() != 0) {
        __builtin_trap();  // a failed read names its fault and keeps no rows
    }
    auto row = schema.create();
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!row->ParseDataRow(text, nullptr) && row->ParseError().empty()) __builtin_trap();
    return 0;
}
