/*
 * Decodes cells from a borrowed byte range by moving one position forward through it. Each reader
 * checks the remaining bytes before touching them, and on failure records a reason through Fail
 * and returns false, which the row classes' binary visitor combines with the column name. A failed
 * read may already have consumed a prefix, so the caller must stop at the first failure. The bytes
 * must outlive the reader, which does not copy them.
 */
#include "platform/framework/datatable/DataTableReader.h"

#include <cstring>

#include <fmt/format.h>

#include "platform/core/TextEncoding.h"

namespace plat {

// Returns false so that a reader can record its reason and leave in one statement.
bool DataTableReader::Fail(std::string reason) {
    m_error = std::move(reason);
    return false;
}

// Takes over when the inline path finds a first byte of 0x80 or more, or no byte at all; that path
// consumed nothing, so decoding starts at the first byte. Low groups come first: AC 02 gives 0x2C
// + (2 << 7) = 300, and FF FF FF FF 0F gives -1.
bool DataTableReader::ReadLong7BitEncodedInt32(std::int32_t& value) {
    std::uint32_t result = 0;
    for (int shift = 0;; shift += 7) {
        // Five bytes use shifts 0 to 28; reaching 35 means the fifth still had its continuation
        // bit set.
        if (shift == 35) return Fail("invalid 7-bit encoded int");
        if (m_pos >= m_size) return Fail("end of data inside a 7-bit encoded int");
        std::uint8_t b = m_data[m_pos++];
        // Bits beyond 32 are dropped: the fifth byte contributes its low 4 bits only.
        result |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) break;
    }
    value = static_cast<std::int32_t>(result);
    return true;
}

bool DataTableReader::Read7BitEncodedInt64(std::int64_t& value) {
    std::uint64_t result = 0;
    for (int shift = 0;; shift += 7) {
        // Ten bytes are the limit. The tenth is shifted by 63, so just its lowest bit stays in the
        // result.
        if (shift == 70) return Fail("invalid 7-bit encoded long");
        if (m_pos >= m_size) return Fail("end of data inside a 7-bit encoded long");
        std::uint8_t b = m_data[m_pos++];
        if (shift < 64) result |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) break;
    }
    value = static_cast<std::int64_t>(result);
    return true;
}

bool DataTableReader::ReadFixed32(std::uint32_t& value) {
    if (Remaining() < 4) return Fail("end of data inside a 4-byte cell");
    // Built byte by byte, so neither the host's byte order nor the alignment of the data matters:
    // 01 02 00 00 gives 513.
    value = static_cast<std::uint32_t>(m_data[m_pos]) | static_cast<std::uint32_t>(m_data[m_pos + 1]) << 8 |
            static_cast<std::uint32_t>(m_data[m_pos + 2]) << 16 |
            static_cast<std::uint32_t>(m_data[m_pos + 3]) << 24;
    m_pos += 4;
    return true;
}

bool DataTableReader::ReadFloat(float& value) {
    std::uint32_t bits = 0;
    if (!ReadFixed32(bits)) return false;
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool DataTableReader::ReadBool(bool& value) {
    if (m_pos >= m_size) return Fail("end of data inside a bool");
    value = m_data[m_pos++] != 0;
    return true;
}

bool DataTableReader::ReadString(std::string& value) {
    std::int32_t count = 0;
    if (!Read7BitEncodedInt32(count)) return false;
    // Tested before the cast to an unsigned size, which would turn -1 into a huge length. The
    // length counts bytes, not characters.
    if (count < 0) return Fail(fmt::format("negative string length {}", count));
    if (static_cast<std::size_t>(count) > Remaining())
        return Fail(fmt::format("string length {} past the end ({} bytes left)", count, Remaining()));
    const std::string_view text(reinterpret_cast<const char*>(m_data + m_pos),
                                static_cast<std::size_t>(count));
    if (TextEncoding::IsValidUtf8(text))
        value.assign(text);
    else
        value = TextEncoding::SanitizeUtf8(text);
    // Advances by the stored length, even when the sanitized text has a different one, so the next
    // cell starts in the right place.
    m_pos += static_cast<std::size_t>(count);
    return true;
}

// The count of an array of 4-byte elements, checked before allocating, so a hostile count cannot ask
// for gigabytes.
bool DataTableReader::ReadArrayCount(std::size_t& count) {
    std::uint32_t raw = 0;
    if (!ReadFixed32(raw)) return false;
    auto signedCount = static_cast<std::int32_t>(raw);
    if (signedCount < 0) return Fail(fmt::format("negative array count {}", signedCount));
    // Dividing the remaining bytes avoids an overflow that multiplying the count could cause. With
    // 10 bytes left, a count of 2 passes and 3 fails.
    if (static_cast<std::size_t>(signedCount) > Remaining() / 4)
        return Fail(fmt::format("array count {} past the end ({} bytes left)", signedCount, Remaining()));
    count = static_cast<std::size_t>(signedCount);
    return true;
}

bool DataTableReader::ReadInt32Array(std::vector<int>& value) {
    std::size_t count = 0;
    if (!ReadArrayCount(count)) return false;
    value.resize(count);
    for (auto& element : value) {
        std::uint32_t bits = 0;
        // The result can be ignored because ReadArrayCount has made sure that all elements are
        // present.
        ReadFixed32(bits);
        element = static_cast<int>(bits);
    }
    return true;
}

bool DataTableReader::ReadSingleArray(std::vector<float>& value) {
    std::size_t count = 0;
    if (!ReadArrayCount(count)) return false;
    value.resize(count);
    for (auto& element : value) ReadFloat(element);
    return true;
}

bool DataTableReader::ReadColor32(std::array<std::uint8_t, 4>& rgba) {
    if (Remaining() < 4) return Fail("end of data inside a colour");
    for (auto& c : rgba) c = m_data[m_pos++];
    return true;
}

bool DataTableReader::ReadDateTimeTicks(std::int64_t& ticks) {
    std::uint32_t low = 0, high = 0;
    // Checking all 8 bytes first means neither half can fail below; the low half is stored first.
    if (Remaining() < 8) return Fail("end of data inside a date-time");
    ReadFixed32(low);
    ReadFixed32(high);
    ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(high) << 32 | low);
    return true;
}

}  // namespace plat
