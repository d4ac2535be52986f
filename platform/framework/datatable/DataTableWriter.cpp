/*
 * Appends values to one growing byte buffer, with no padding or type marks between them, so a
 * reader has to take them back in the same order and types. Strings and rows carry a 7-bit encoded
 * length, while arrays carry a fixed four-byte count.
 */
#include "platform/framework/datatable/DataTableWriter.h"

#include <cstring>

namespace plat {

// Low seven bits go first, with the high bit set while more follow: 300 becomes AC 02. The
// unsigned copy makes the shift fill with zeros, so negative values end too; -1 takes five bytes.
void DataTableWriter::Write7BitEncodedInt32(std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    while (v >= 0x80) {
        m_bytes.push_back(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    m_bytes.push_back(static_cast<std::uint8_t>(v));
}

void DataTableWriter::Write7BitEncodedInt64(std::int64_t value) {
    auto v = static_cast<std::uint64_t>(value);
    while (v >= 0x80) {
        m_bytes.push_back(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    m_bytes.push_back(static_cast<std::uint8_t>(v));
}

// Shifting makes the order low byte first on any host.
void DataTableWriter::WriteFixed32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void DataTableWriter::WriteFloat(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    WriteFixed32(bits);
}

void DataTableWriter::WriteBool(bool value) {
    m_bytes.push_back(value ? 1 : 0);
}

void DataTableWriter::WriteString(std::string_view value) {
    // The length counts bytes, not characters.
    Write7BitEncodedInt32(static_cast<std::int32_t>(value.size()));
    m_bytes.insert(m_bytes.end(), value.begin(), value.end());
}

void DataTableWriter::WriteInt32Array(const std::vector<int>& value) {
    WriteFixed32(static_cast<std::uint32_t>(value.size()));
    for (int element : value) WriteFixed32(static_cast<std::uint32_t>(element));
}

void DataTableWriter::WriteBytes(const std::vector<std::uint8_t>& bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void DataTableWriter::WriteRow(const std::vector<std::uint8_t>& body) {
    Write7BitEncodedInt32(static_cast<std::int32_t>(body.size()));
    WriteBytes(body);
}

}  // namespace plat
