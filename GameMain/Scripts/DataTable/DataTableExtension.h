#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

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
    static bool ParseSingleArray(std::string_view value, std::vector<float>& result);

    // Fixed runs of comma-separated numbers: bytes 0-255 for Color32 (r, g, b, a), decimal fractions for
    // the others (Color r, g, b, a; Vector x, y[, z[, w]]; Quaternion x, y, z, w; Rect x, y, width,
    // height). False, with `result` untouched, on a wrong count or a piece that does not parse.
    static bool ParseColor32(std::string_view value, plat::Color32& result);
    static bool ParseColor(std::string_view value, plat::Color& result);
    static bool ParseVector2(std::string_view value, plat::Vector2& result);
    static bool ParseVector3(std::string_view value, plat::Vector3& result);
    static bool ParseVector4(std::string_view value, plat::Vector4& result);
    static bool ParseQuaternion(std::string_view value, plat::Quaternion& result);
    static bool ParseRect(std::string_view value, plat::Rect& result);
};

}  // namespace Varnel
