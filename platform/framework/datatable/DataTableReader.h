#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Bounded reader of the cell encodings of a table file: 7-bit encoded ints and longs, little-endian
// floats, bools, length-prefixed UTF-8 strings and count-prefixed int arrays. It never reads past the
// bytes it was given: a read that would returns false and leaves the reason in Error().
class DataTableReader {
public:
    DataTableReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    // Most cells and every row length fit one byte: that case is read inline.
    bool Read7BitEncodedInt32(std::int32_t& value) {
        if (m_pos < m_size && m_data[m_pos] < 0x80) {
            value = m_data[m_pos++];
            return true;
        }
        return ReadLong7BitEncodedInt32(value);
    }
    bool Read7BitEncodedInt64(std::int64_t& value);
    bool ReadFloat(float& value);
    bool ReadBool(bool& value);
    // Invalid UTF-8 is replaced by U+FFFD rather than failing the row.
    bool ReadString(std::string& value);
    bool ReadInt32Array(std::vector<int>& value);
    bool ReadSingleArray(std::vector<float>& value);
    // Fixed runs of floats (colour, vectors, quaternion, rect) and of bytes (32-bit colour).
    template <std::size_t N>
    bool ReadFloats(std::array<float, N>& value) {
        for (auto& f : value)
            if (!ReadFloat(f)) return false;
        return true;
    }
    bool ReadColor32(std::array<std::uint8_t, 4>& rgba);
    // 100-nanosecond ticks since 0001-01-01, 8 bytes little-endian.
    bool ReadDateTimeTicks(std::int64_t& ticks);

    std::size_t Position() const { return m_pos; }
    std::size_t Remaining() const { return m_size - m_pos; }
    const std::string& Error() const { return m_error; }

private:
    bool Fail(std::string reason);
    bool ReadLong7BitEncodedInt32(std::int32_t& value);
    bool ReadFixed32(std::uint32_t& value);
    bool ReadArrayCount(std::size_t& count);

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    std::string m_error;
};

}  // namespace plat
