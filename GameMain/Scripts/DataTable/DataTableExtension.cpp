/*
 * Turns a data table name into a request to read its file, and parses text cells into number
 * lists, colours, vectors and rectangles. A load request splits the name at its underscore, checks
 * that the row class is registered, creates the table and only then starts the read; a refusal on
 * the way goes to the manager as a failure. The fixed-size parsers fill a local container first
 * and assign the result last, so a failed parse leaves the caller's value as it was.
 */
#include "GameMain/Scripts/DataTable/DataTableExtension.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/datatable/DataTableManager.h"
#include "platform/framework/datatable/DataTableRow.h"
#include "platform/framework/datatable/DataTableText.h"

namespace Varnel {

namespace {
// Equal to Constant::AssetPriority::DataTableAsset but not tied to it: a change to one does not
// reach the other.
constexpr int kDataTableAssetPriority = 100;

// Exactly N comma-separated decimal fractions.
template <std::size_t N>
bool ParseFloats(std::string_view value, std::array<float, N>& out) {
    std::vector<float> pieces;
    // The count is checked before the copy because out has room for exactly N floats; a longer
    // list would be written past its end.
    if (!plat::DataTableText::ParseSingleArray(value, pieces) || pieces.size() != N) return false;
    std::copy(pieces.begin(), pieces.end(), out.begin());
    return true;
}

}  // namespace

std::string DataTableExtension::GetDataTableAsset(std::string_view dataTableName, bool fromBytes) {
    return "Assets/GameMain/DataTables/" + std::string(dataTableName) + (fromBytes ? ".bytes" : ".txt");
}

void DataTableExtension::LoadDataTable(plat::DataTableManager& dataTableComponent,
                                       const std::string& dataTableName,
                                       const std::string& dataTableAssetName, void* userData) {
    // Carries the caller's asset name and userData, so a listener can match the failure to its own
    // request.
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
    // Splits at each underscore and keeps empty pieces: "Hero_Boss" gives "Hero" and "Boss",
    // "Hero_" gives "Hero" and an empty text, and a name without underscore gives itself.
    for (;;) {
        std::size_t underscore = dataTableName.find('_', start);
        parts.push_back(dataTableName.substr(
            start, underscore == std::string::npos ? std::string::npos : underscore - start));
        if (underscore == std::string::npos) break;
        start = underscore + 1;
    }
    // One underscore is the limit, as only a row class part and a table name part have a use
    // below; "A_B_C" is refused.
    if (parts.size() >= 3) {
        plat::Log::Warning("Data table name is invalid.");
        refuse("Data table name '" + dataTableName + "' is invalid.");
        return;
    }
    std::string rowTypeName = std::string(DataRowClassPrefixName) + parts[0];
    // Tested before the Maker call below, so a maker is requested only for a registered class.
    // "Hero_Boss" looks up "Varnel.DRHero".
    if (!plat::TypeRegistry::Has<plat::DataTableRow>(rowTypeName)) {
        plat::Log::Warning("Can not get data row type with class name '{}'.", rowTypeName);
        refuse("Can not get data row type with class name '" + rowTypeName + "'.");
        return;
    }
    std::string tableName = parts.size() > 1 ? parts[1] : std::string();
    auto table = dataTableComponent.CreateDataTable(
        rowTypeName, plat::TypeRegistry::Maker<plat::DataTableRow>(rowTypeName), tableName);
    // An empty handle from CreateDataTable is reported as a duplicate, and no read is started.
    if (!table) {
        refuse("Data table '" + dataTableName + "' already exists.");
        return;
    }
    // The registered class, made in one block per file.
    table->SetRowPlacement(plat::DataTableRowPlacement::Find(rowTypeName));
    // The path is computed again from the whole name; it is the caller's asset name as well.
    table->ReadData(GetDataTableAsset(dataTableName, true), kDataTableAssetPriority, userData);
}

bool DataTableExtension::ParseInt32Array(std::string_view value, std::vector<int>& result) {
    return plat::DataTableText::ParseInt32Array(value, result);
}

bool DataTableExtension::ParseSingleArray(std::string_view value, std::vector<float>& result) {
    return plat::DataTableText::ParseSingleArray(value, result);
}

bool DataTableExtension::ParseColor32(std::string_view value, plat::Color32& result) {
    std::vector<int> pieces;
    if (!plat::DataTableText::ParseInt32Array(value, pieces) || pieces.size() != 4) return false;
    // The range is tested while the pieces are still ints, because the cast to uint8_t wraps: 256
    // would turn into 0. "255,128,0,300" is therefore refused at its last piece.
    for (int c : pieces)
        if (c < 0 || c > 255) return false;
    result = plat::Color32(static_cast<std::uint8_t>(pieces[0]), static_cast<std::uint8_t>(pieces[1]),
                           static_cast<std::uint8_t>(pieces[2]), static_cast<std::uint8_t>(pieces[3]));
    return true;
}

bool DataTableExtension::ParseColor(std::string_view value, plat::Color& result) {
    std::array<float, 4> f;
    if (!ParseFloats(value, f)) return false;
    result = plat::Color(f[0], f[1], f[2], f[3]);
    return true;
}

bool DataTableExtension::ParseVector2(std::string_view value, plat::Vector2& result) {
    std::array<float, 2> f;
    if (!ParseFloats(value, f)) return false;
    result = plat::Vector2(f[0], f[1]);
    return true;
}

bool DataTableExtension::ParseVector3(std::string_view value, plat::Vector3& result) {
    std::array<float, 3> f;
    if (!ParseFloats(value, f)) return false;
    result = plat::Vector3(f[0], f[1], f[2]);
    return true;
}

bool DataTableExtension::ParseVector4(std::string_view value, plat::Vector4& result) {
    std::array<float, 4> f;
    if (!ParseFloats(value, f)) return false;
    result = plat::Vector4(f[0], f[1], f[2], f[3]);
    return true;
}

bool DataTableExtension::ParseQuaternion(std::string_view value, plat::Quaternion& result) {
    std::array<float, 4> f;
    if (!ParseFloats(value, f)) return false;
    result = plat::Quaternion(f[0], f[1], f[2], f[3]);
    return true;
}

bool DataTableExtension::ParseRect(std::string_view value, plat::Rect& result) {
    std::array<float, 4> f;
    if (!ParseFloats(value, f)) return false;
    result = plat::Rect(f[0], f[1], f[2], f[3]);
    return true;
}

}  // namespace Varnel
