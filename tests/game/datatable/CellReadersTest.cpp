/*
 * Checks two ways a table cell becomes a value: from comma-separated text through
 * DataTableExtension, and from raw bytes through BinaryReaderExtension on a DataTableReader. Both
 * halves expect mostly the same values, so the text and binary forms have to agree. The binary
 * half packs its cells into one buffer and reads them with one reader, so the reads must follow
 * the order in which the bytes were laid down. Refused input has to return false, and the samples
 * that check the target expect its earlier value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/BinaryReaderExtension.h"
#include "GameMain/Scripts/DataTable/DataTableExtension.h"
#include "platform/framework/datatable/DataTableReader.h"

using namespace Varnel;

namespace {

// Shifts the bit pattern out low byte first, so the bytes are little-endian whatever the host's
// own order: 1.0f is 0x3F800000 and becomes 00 00 80 3F.
std::vector<std::uint8_t> Floats(std::initializer_list<float> values) {
    std::vector<std::uint8_t> bytes;
    for (float f : values) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    return bytes;
}

}  // namespace

TEST(DataTableExtension, TextParsersTakeExactlyTheirCountOfNumbers) {
    plat::Color32 c32;
    EXPECT_TRUE(DataTableExtension::ParseColor32("255,128,0,64", c32));
    EXPECT_EQ(c32, plat::Color32(255, 128, 0, 64));
    plat::Color color;
    EXPECT_TRUE(DataTableExtension::ParseColor("1,0.5,0.25,0", color));
    EXPECT_EQ(color, plat::Color(1, 0.5f, 0.25f, 0));
    plat::Vector2 v2;
    EXPECT_TRUE(DataTableExtension::ParseVector2("-1.5,2", v2));
    EXPECT_EQ(v2, plat::Vector2(-1.5f, 2));
    plat::Vector3 v3;
    EXPECT_TRUE(DataTableExtension::ParseVector3("1,2,3", v3));
    EXPECT_EQ(v3, plat::Vector3(1, 2, 3));
    plat::Vector4 v4;
    EXPECT_TRUE(DataTableExtension::ParseVector4("1,2,3,4", v4));
    EXPECT_EQ(v4, plat::Vector4(1, 2, 3, 4));
    plat::Quaternion q;
    EXPECT_TRUE(DataTableExtension::ParseQuaternion("0,0,0.7071,0.7071", q));
    EXPECT_EQ(q, plat::Quaternion(0, 0, 0.7071f, 0.7071f));
    plat::Rect rect;
    EXPECT_TRUE(DataTableExtension::ParseRect("10,20,300,40.5", rect));
    EXPECT_EQ(rect, plat::Rect(10, 20, 300, 40.5f));
    std::vector<float> floats;
    EXPECT_TRUE(DataTableExtension::ParseSingleArray("0.5,1,-2", floats));
    EXPECT_EQ(floats, (std::vector<float>{0.5f, 1, -2}));

    // Refused: a wrong count, an empty piece, a piece that is no number, a byte out of range. The value
    // is left as it was.
    struct Bad {
        // Each text is wrong for both four-number parsers below, so one list serves ParseRect and
        // ParseColor32. The last one has four numbers but the wrong separator.
        const char* text;
    } bad4[] = {{""}, {"1,2,3"}, {"1,2,3,4,5"}, {"1,,3,4"}, {"1,2,x,4"}, {"1;2;3;4"}};
    for (const Bad& b : bad4) {
        // Starts from values that no parse of the list could give by accident, so a partly written
        // result would show.
        plat::Rect keep(1, 1, 1, 1);
        EXPECT_FALSE(DataTableExtension::ParseRect(b.text, keep)) << b.text;
        EXPECT_EQ(keep, plat::Rect(1, 1, 1, 1)) << b.text;
        plat::Color32 c(1, 2, 3, 4);
        EXPECT_FALSE(DataTableExtension::ParseColor32(b.text, c)) << b.text;
        EXPECT_EQ(c, plat::Color32(1, 2, 3, 4));
    }
    // A colour part must be a whole number from 0 to 255: one above, one below and a fraction are
    // refused, though the count of four is right.
    EXPECT_FALSE(DataTableExtension::ParseColor32("256,0,0,0", c32));
    EXPECT_FALSE(DataTableExtension::ParseColor32("-1,0,0,0", c32));
    EXPECT_FALSE(DataTableExtension::ParseColor32("1.5,0,0,0", c32));
    EXPECT_FALSE(DataTableExtension::ParseVector2("1", v2));
    EXPECT_FALSE(DataTableExtension::ParseVector3("1,2", v3));
}

TEST(BinaryReaderExtension, ReadsLittleEndianRunsAndFailsInsideACell) {
    std::vector<std::uint8_t> bytes = {0xFF, 0x80, 0x00, 0x40};  // a 32-bit colour
    // 21 floats in read order: colour 4, Vector2 2, Vector3 3, Vector4 4, quaternion 4, rect 4.
    // With the 4 colour bytes before them and the 8 tick bytes after, the buffer holds 4 + 84 + 8
    // = 96 bytes.
    auto floats = Floats({1, 0.5f, 0.25f, 0, -1.5f, 2, 1, 2, 3, 1, 2, 3, 4, 0, 0, 0, 1, 10, 20, 300, 40.5f});
    bytes.insert(bytes.end(), floats.begin(), floats.end());
    const std::int64_t ticks = plat::DateTime(2024, 2, 29, 12, 30, 15).Ticks();
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(ticks) >> (8 * i)));

    plat::DataTableReader reader(bytes.data(), bytes.size());
    plat::Color32 c32;
    plat::Color color;
    plat::Vector2 v2;
    plat::Vector3 v3;
    plat::Vector4 v4;
    plat::Quaternion q;
    plat::Rect rect;
    plat::DateTime when;
    // The reads share one position, so a failed read would make the later ones meaningless; hence
    // ASSERT here and EXPECT for the values.
    ASSERT_TRUE(BinaryReaderExtension::ReadColor32(reader, c32));
    ASSERT_TRUE(BinaryReaderExtension::ReadColor(reader, color));
    ASSERT_TRUE(BinaryReaderExtension::ReadVector2(reader, v2));
    ASSERT_TRUE(BinaryReaderExtension::ReadVector3(reader, v3));
    ASSERT_TRUE(BinaryReaderExtension::ReadVector4(reader, v4));
    ASSERT_TRUE(BinaryReaderExtension::ReadQuaternion(reader, q));
    ASSERT_TRUE(BinaryReaderExtension::ReadRect(reader, rect));
    ASSERT_TRUE(BinaryReaderExtension::ReadDateTime(reader, when));
    EXPECT_EQ(c32, plat::Color32(255, 128, 0, 64));
    EXPECT_EQ(color, plat::Color(1, 0.5f, 0.25f, 0));
    EXPECT_EQ(v2, plat::Vector2(-1.5f, 2));
    EXPECT_EQ(v3, plat::Vector3(1, 2, 3));
    EXPECT_EQ(v4, plat::Vector4(1, 2, 3, 4));
    // The four floats 0, 0, 0, 1 give the identity only if w is read last.
    EXPECT_EQ(q, plat::Quaternion::identity());
    EXPECT_EQ(rect, plat::Rect(10, 20, 300, 40.5f));
    EXPECT_EQ(when.Ticks(), ticks);
    // Nothing left over proves that the cells together took exactly the 96 bytes.
    EXPECT_EQ(reader.Remaining(), 0u);

    // A row that ends inside a cell fails it and leaves the value alone.
    auto shortRect = Floats({1, 2, 3});
    // Three floats are 12 bytes where a rect needs 16, so the fourth number is missing.
    plat::DataTableReader cut(shortRect.data(), shortRect.size());
    plat::Rect keep(9, 9, 9, 9);
    EXPECT_FALSE(BinaryReaderExtension::ReadRect(cut, keep));
    EXPECT_EQ(keep, plat::Rect(9, 9, 9, 9));
    EXPECT_FALSE(cut.Error().empty());

    // Ticks before 0001-01-01 or after 9999-12-31 are no date.
    for (std::int64_t bad : {std::int64_t{-1}, plat::DateTime::MaxTicks + 1}) {
        // The ticks go in as a fixed 8-byte cell; -1 becomes eight 0xFF bytes. The cell is
        // complete, so only the range check can refuse it.
        std::vector<std::uint8_t> b;
        for (int i = 0; i < 8; ++i)
            b.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(bad) >> (8 * i)));
        plat::DataTableReader r(b.data(), b.size());
        plat::DateTime d(5);
        EXPECT_FALSE(BinaryReaderExtension::ReadDateTime(r, d)) << bad;
        EXPECT_EQ(d.Ticks(), 5);
    }
}
