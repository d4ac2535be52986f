#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/datatable/DataTableCell.h"
#include "platform/framework/datatable/DataTableRow.h"
#include "platform/framework/datatable/DataTableSchema.h"

namespace tablec {

// One compiled text table: its rows as parsed by the row class, with the source line of each.
struct TableSource {
    std::string path;
    const plat::DataTableSchema* schema = nullptr;
    std::vector<std::unique_ptr<plat::DataTableRow>> rows;
    std::vector<int> lines;
    std::vector<std::vector<plat::DataTableCellValue>> values;  // per row, in cell order

    // The file body: every row framed by its 7-bit encoded length.
    std::vector<std::uint8_t> Encode() const;
};

// Reads and checks one text table (table name = file stem). Errors are "file:line:column: message"; the
// result is false when there was any.
bool LoadTableSource(const std::string& path, TableSource& out, std::vector<std::string>& errors);

}  // namespace tablec
