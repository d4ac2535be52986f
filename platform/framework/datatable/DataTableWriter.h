#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace plat {

// Encoder of the table file format, the inverse of DataTableReader: used by the table compiler and by
// tests that need exact bytes.
class DataTableWriter {
public:
    void Write7BitEncodedInt32(std::int32_t value);
    void Write7BitEncodedInt64(std::int64_t value);
    void WriteFloat(float value);
    void WriteBool(bool value);
    void WriteString(std::string_view value);
    void WriteInt32Array(const std::vector<int>& value);
    void WriteBytes(const std::vector<std::uint8_t>& bytes);
    // Appends a framed row: the 7-bit encoded length of `body`, then `body`.
    void WriteRow(const std::vector<std::uint8_t>& body);

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::vector<std::uint8_t> Take() { return std::move(m_bytes); }
    void Clear() { m_bytes.clear(); }

private:
    void WriteFixed32(std::uint32_t value);

    std::vector<std::uint8_t> m_bytes;
};

}  // namespace plat
