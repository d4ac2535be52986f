/*
 * Turns table cells into engine values by reading raw numbers from a DataTableReader and building
 * the value from them. The two array readers forward straight to the reader. The others read into
 * a local first and assign the result only after the read succeeded, which keeps the caller's
 * value intact on failure.
 */
#include "GameMain/Scripts/DataTable/BinaryReaderExtension.h"

#include <array>
#include <cstdint>

#include "platform/framework/datatable/DataTableReader.h"

namespace Varnel {

bool BinaryReaderExtension::ReadInt32Array(plat::DataTableReader& binaryReader, std::vector<int>& result) {
    return binaryReader.ReadInt32Array(result);
}

bool BinaryReaderExtension::ReadSingleArray(plat::DataTableReader& binaryReader, std::vector<float>& result) {
    return binaryReader.ReadSingleArray(result);
}

bool BinaryReaderExtension::ReadColor32(plat::DataTableReader& binaryReader, plat::Color32& result) {
    // Left uninitialized on purpose of the read below; its bytes are used only once that read has
    // succeeded.
    std::array<std::uint8_t, 4> c;
    if (!binaryReader.ReadColor32(c)) return false;
    // Bytes go to the constructor in the order they were read.
    result = plat::Color32(c[0], c[1], c[2], c[3]);
    return true;
}

bool BinaryReaderExtension::ReadColor(plat::DataTableReader& binaryReader, plat::Color& result) {
    std::array<float, 4> f;
    // The array's length fixes how many floats are read: four here, two for ReadVector2 and three
    // for ReadVector3.
    if (!binaryReader.ReadFloats(f)) return false;
    result = plat::Color(f[0], f[1], f[2], f[3]);
    return true;
}

bool BinaryReaderExtension::ReadVector2(plat::DataTableReader& binaryReader, plat::Vector2& result) {
    std::array<float, 2> f;
    if (!binaryReader.ReadFloats(f)) return false;
    result = plat::Vector2(f[0], f[1]);
    return true;
}

bool BinaryReaderExtension::ReadVector3(plat::DataTableReader& binaryReader, plat::Vector3& result) {
    std::array<float, 3> f;
    if (!binaryReader.ReadFloats(f)) return false;
    result = plat::Vector3(f[0], f[1], f[2]);
    return true;
}

bool BinaryReaderExtension::ReadVector4(plat::DataTableReader& binaryReader, plat::Vector4& result) {
    std::array<float, 4> f;
    if (!binaryReader.ReadFloats(f)) return false;
    result = plat::Vector4(f[0], f[1], f[2], f[3]);
    return true;
}

bool BinaryReaderExtension::ReadQuaternion(plat::DataTableReader& binaryReader, plat::Quaternion& result) {
    std::array<float, 4> f;
    if (!binaryReader.ReadFloats(f)) return false;
    // The four floats are passed on in cell order and are not normalized here.
    result = plat::Quaternion(f[0], f[1], f[2], f[3]);
    return true;
}

bool BinaryReaderExtension::ReadRect(plat::DataTableReader& binaryReader, plat::Rect& result) {
    std::array<float, 4> f;
    if (!binaryReader.ReadFloats(f)) return false;
    result = plat::Rect(f[0], f[1], f[2], f[3]);
    return true;
}

// Zero and MaxTicks are both accepted; one tick beyond either end is refused.
bool BinaryReaderExtension::ReadDateTime(plat::DataTableReader& binaryReader, plat::DateTime& result) {
    std::int64_t ticks = 0;
    if (!binaryReader.ReadDateTimeTicks(ticks)) return false;
    // A date outside the calendar is a broken cell, not a date to clamp.
    if (ticks < 0 || ticks > plat::DateTime::MaxTicks) return false;
    // Built only after the range check, so the constructor never sees an out-of-range count.
    result = plat::DateTime(ticks);
    return true;
}

}  // namespace Varnel
