#pragma once

#include <vector>

#include "platform/core/DateTime.h"
#include "platform/engine/Color.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"

namespace plat {
class DataTableReader;
}

namespace Varnel {

// Cell readers of the table format beyond the six column types: little-endian floats in fixed runs, four
// colour bytes, and a date-time as 8 bytes of 100-nanosecond ticks since 0001-01-01. Each answers false,
// with `result` untouched and the reason in the reader's Error(), when the row ends inside the cell; a
// tick count outside the calendar (negative or past 9999-12-31) fails as well, without an Error() text.
class BinaryReaderExtension {
public:
    static bool ReadInt32Array(plat::DataTableReader& binaryReader, std::vector<int>& result);
    static bool ReadSingleArray(plat::DataTableReader& binaryReader, std::vector<float>& result);
    static bool ReadColor32(plat::DataTableReader& binaryReader, plat::Color32& result);
    static bool ReadColor(plat::DataTableReader& binaryReader, plat::Color& result);
    static bool ReadVector2(plat::DataTableReader& binaryReader, plat::Vector2& result);
    static bool ReadVector3(plat::DataTableReader& binaryReader, plat::Vector3& result);
    static bool ReadVector4(plat::DataTableReader& binaryReader, plat::Vector4& result);
    static bool ReadQuaternion(plat::DataTableReader& binaryReader, plat::Quaternion& result);
    static bool ReadRect(plat::DataTableReader& binaryReader, plat::Rect& result);
    static bool ReadDateTime(plat::DataTableReader& binaryReader, plat::DateTime& result);
};

}  // namespace Varnel
