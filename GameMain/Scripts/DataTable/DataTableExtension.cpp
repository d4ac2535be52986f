#include "GameMain/Scripts/DataTable/DataTableExtension.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/DataTableManager.h"
#include "platform/framework/DataTableRow.h"
#include "platform/framework/DataTableText.h"

namespace Varnel {

namespace {
constexpr int kDataTableAssetPriority = 100;
}

std::string DataTableExtension::GetDataTableAsset(std::string_view dataTableName, bool fromBytes) {
    return "Assets/GameMain/DataTables/" + std::string(dataTableName) + (fromBytes ? ".bytes" : ".txt");
}

void DataTableExtension::LoadDataTable(plat::DataTableManager& dataTableComponent,
                                       const std::string& dataTableName,
                                       const std::string& dataTableAssetName, void* userData) {
    auto refuse = [&](const std::string& reason) {
        dataTableComponent.ReportFailure(dataTableAssetName, reason, userData);
    };
    if (dataTableName.empty()) {
        plat::Log::Warning("Data table name is invalid.");
        refuse("Data table name is invalid.");
        return;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t underscore = dataTableName.find('_', start);
        parts.push_back(dataTableName.substr(
            start, underscore == std::string::npos ? std::string::npos : underscore - start));
        if (underscore == std::string::npos) break;
        start = underscore + 1;
    }
    if (parts.size() >= 3) {
        plat::Log::Warning("Data table name is invalid.");
        refuse("Data table name '" + dataTableName + "' is invalid.");
        return;
    }
    std::string rowTypeName = std::string(DataRowClassPrefixName) + parts[0];
    if (!plat::TypeRegistry::Has<plat::DataTableRow>(rowTypeName)) {
        plat::Log::Warning("Can not get data row type with class name '{}'.", rowTypeName);
        refuse("Can not get data row type with class name '" + rowTypeName + "'.");
        return;
    }
    std::string tableName = parts.size() > 1 ? parts[1] : std::string();
    auto table = dataTableComponent.CreateDataTable(
        rowTypeName, [rowTypeName] { return plat::TypeRegistry::TryCreate<plat::DataTableRow>(rowTypeName); },
        tableName);
    if (!table) {
        refuse("Data table '" + dataTableName + "' already exists.");
        return;
    }
    // The path is computed again from the whole name; it is the caller's asset name as well.
    table->ReadData(GetDataTableAsset(dataTableName, true), kDataTableAssetPriority, userData);
}

bool DataTableExtension::ParseInt32Array(std::string_view value, std::vector<int>& result) {
    return plat::DataTableText::ParseInt32Array(value, result);
}

}  // namespace Varnel
