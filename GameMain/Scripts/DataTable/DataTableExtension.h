#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {
class DataTableManager;
}

namespace Varnel {

// Requesting a table by name, and the text-form helpers of the row classes.
class DataTableExtension {
public:
    // Row classes are looked up by this prefix plus the table name.
    static constexpr const char* DataRowClassPrefixName = "Varnel.DR";
    static constexpr char DataSplitSeparators[] = {'\t'};
    static constexpr char DataTrimSeparators[] = {'"'};

    // "Assets/GameMain/DataTables/{name}.bytes" (or ".txt" for the text form).
    static std::string GetDataTableAsset(std::string_view dataTableName, bool fromBytes);

    // Creates the table of row class "Varnel.DR" + the part before the first underscore (named by the
    // part after it, if any) and starts reading the file of the whole name at priority 100. The outcome
    // arrives as the load-data-table success or failure event for `dataTableAssetName` with `userData`.
    // A refused request (invalid name, unknown row class, table already there) logs its warning and is
    // also reported as a failure event, so that a module waiting for the file is told.
    static void LoadDataTable(plat::DataTableManager& dataTableComponent, const std::string& dataTableName,
                              const std::string& dataTableAssetName, void* userData);

    // Comma-separated decimal ints; false when a piece (also an empty text) does not parse.
    static bool ParseInt32Array(std::string_view value, std::vector<int>& result);
};

}  // namespace Varnel
