// The byte layout of table files: 7-bit encoded ints and longs, fixed cells, strings and int arrays.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "GameMain/Scripts/DataTable/DRDungeonEvent.h"
#include "GameMain/Scripts/DataTable/DRUIGroup.h"
#include "platform/framework/datatable/DataTableReader.h"
#include "platform/framework/datatable/DataTableWriter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A number and its exact encoding, used in both directions.
struct IntCase {
    std::int32_t value;
    Bytes bytes;
};

// Each byte carries seven bits, lowest group first, and its high bit says that another byte
// follows. 300 is 2 * 128 + 44, so it gives 44 | 0x80 = 0xAC and then 0x02. A negative number is
// encoded as its unsigned 32-bit pattern: -1 takes four full groups and a fifth byte with the
// remaining four bits, 0x0F.
TEST(DataTableFormat, Int32EncodesToTheGivenBytesAndBack) {
    const IntCase cases[] = {
        {0, {0x00}},
        {100, {0x64}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {16384, {0x80, 0x80, 0x01}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {std::numeric_limits<std::int32_t>::max(), {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {std::numeric_limits<std::int32_t>::min(), {0x80, 0x80, 0x80, 0x80, 0x08}},
    };
    for (const auto& c : cases) {
        plat::DataTableWriter w;
        w.Write7BitEncodedInt32(c.value);
        EXPECT_EQ(w.Bytes(), c.bytes) << c.value;
        // Reads the listed bytes, not the writer's output, so an error shared by both sides can't
        // hide.
        plat::DataTableReader r(c.bytes.data(), c.bytes.size());
        std::int32_t back = 0;
        ASSERT_TRUE(r.Read7BitEncodedInt32(back)) << c.value;
        EXPECT_EQ(back, c.value);
        EXPECT_EQ(r.Remaining(), 0u);
    }
}

// 64 bits are nine groups of seven and one bit more, so -1 ends in a tenth byte, 0x01. For 1 << 40
// the bit lies in the sixth group at place 40 - 35 = 5, which gives 0x20. Small values look the
// same as in the 32-bit form.
TEST(DataTableFormat, Int64TakesTenBytesWhenNegativeAndReadsBeyond32Bits) {
    struct Case {
        std::int64_t value;
        Bytes bytes;
    };
    const Case cases[] = {
        {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {1LL << 40, {0x80, 0x80, 0x80, 0x80, 0x80, 0x20}},
        {300, {0xAC, 0x02}},
    };
    for (const auto& c : cases) {
        plat::DataTableWriter w;
        w.Write7BitEncodedInt64(c.value);
        EXPECT_EQ(w.Bytes(), c.bytes) << c.value;
        plat::DataTableReader r(c.bytes.data(), c.bytes.size());
        std::int64_t back = 0;
        ASSERT_TRUE(r.Read7BitEncodedInt64(back));
        EXPECT_EQ(back, c.value);
    }
}

TEST(DataTableFormat, MalformedSevenBitIntsFailWithoutReadingPastTheEnd) {
    // The fifth byte 0x8F still has its high bit set, but a 32-bit int may not go on to a sixth.
    // The other input breaks off while its last byte still promises more.
    const Bytes fifthByteContinues = {0xFF, 0xFF, 0xFF, 0xFF, 0x8F, 0x01};
    const Bytes endsInsideTheInt = {0x80, 0x80};
    for (const Bytes& bytes : {fifthByteContinues, endsInsideTheInt}) {
        plat::DataTableReader r(bytes.data(), bytes.size());
        std::int32_t v = 0;
        EXPECT_FALSE(r.Read7BitEncodedInt32(v));
        EXPECT_FALSE(r.Error().empty());
        EXPECT_LE(r.Position(), bytes.size());
    }
    // Ten bytes, all with the high bit set: even the tenth asks for another, and a long has no
    // eleventh.
    const Bytes elevenBytes(10, 0xFF);
    plat::DataTableReader r(elevenBytes.data(), elevenBytes.size());
    std::int64_t v = 0;
    EXPECT_FALSE(r.Read7BitEncodedInt64(v));
}

// Split at the tabs, the text has an empty column 0, the Id in 1, a note in 2, the Name in 3 and
// the Depth in 4. Only Id, Name and Depth reach the body: 01, then length 02 with "AB", then 0x64
// for 100. WriteRow puts the body's length, 5, in front.
TEST(DataTableFormat, TheWorkedUIGroupRowIsFramedToTheExactBytes) {
    Varnel::DRUIGroup row;
    ASSERT_TRUE(row.ParseDataRow("\t1\tnote\tAB\t100", nullptr)) << row.ParseError();
    Bytes body = row.EncodeBody();
    EXPECT_EQ(body, (Bytes{0x01, 0x02, 0x41, 0x42, 0x64}));
    plat::DataTableWriter file;
    file.WriteRow(body);
    EXPECT_EQ(file.Bytes(), (Bytes{0x05, 0x01, 0x02, 0x41, 0x42, 0x64}));
}

// Floats, array counts and array elements take four bytes each, with no 7-bit packing: 4 for 1.5f,
// 4 + 8 for {3, 7} and 4 for the empty array's zero count, 20 in all.
TEST(DataTableFormat, FixedCellsAreLittleEndian) {
    plat::DataTableWriter w;
    w.WriteFloat(1.5f);
    w.WriteInt32Array({3, 7});
    w.WriteInt32Array({});
    EXPECT_EQ(w.Bytes(), (Bytes{0x00, 0x00, 0xC0, 0x3F, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00,
                                0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    plat::DataTableReader r(w.Bytes().data(), w.Bytes().size());
    float f = 0;
    // Starts with an element so that reading a zero count has to clear the vector, not just add
    // nothing.
    std::vector<int> a, empty{9};
    ASSERT_TRUE(r.ReadFloat(f) && r.ReadInt32Array(a) && r.ReadInt32Array(empty));
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(a, (std::vector<int>{3, 7}));
    EXPECT_TRUE(empty.empty());
}

TEST(DataTableFormat, BoolIsTrueForAnyNonZeroByte) {
    const Bytes bytes = {0x00, 0x01, 0x02, 0xFF};
    plat::DataTableReader r(bytes.data(), bytes.size());
    bool values[4] = {};
    for (bool& v : values) ASSERT_TRUE(r.ReadBool(v));
    EXPECT_FALSE(values[0]);
    EXPECT_TRUE(values[1] && values[2] && values[3]);
}

// A string's length is a 7-bit int while an array's count is a fixed four-byte int, so the same
// idea of a bad count needs different bytes. The huge count, 0x7FFFFFFF, would need about 8 GB of
// elements, so it has to be checked against the bytes left, without a product that overflows 32
// bits.
TEST(DataTableFormat, StringCountsAndArrayCountsAreBoundedByTheBytesLeft) {
    struct Case {
        const char* what;
        Bytes bytes;
        bool isArray;
    };
    const Case cases[] = {
        {"string longer than the data", {0x05, 0x41, 0x42}, false},
        {"negative string length", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x41}, false},
        {"negative array count", {0xFF, 0xFF, 0xFF, 0xFF}, true},
        {"array count past the end", {0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}, true},
        {"huge array count", {0xFF, 0xFF, 0xFF, 0x7F}, true},
        {"array count cut short", {0x01, 0x00}, true},
    };
    for (const auto& c : cases) {
        plat::DataTableReader r(c.bytes.data(), c.bytes.size());
        bool ok = true;
        if (c.isArray) {
            std::vector<int> a;
            ok = r.ReadInt32Array(a);
        } else {
            std::string s;
            ok = r.ReadString(s);
        }
        EXPECT_FALSE(ok) << c.what;
        EXPECT_FALSE(r.Error().empty()) << c.what;
    }
}

// Text goes through the writer and back through the reader; the test fixes the result of the pair,
// not which of the two replaces the bad bytes.
TEST(DataTableFormat, InvalidUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string in, out;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    // The literal "a\xFF" is split before "b" because b is a hex digit and would otherwise join
    // the escape.
    const Case cases[] = {
        {"plain", "plain"},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", "\xE4\xBD\xA0\xE5\xA5\xBD"},  // valid CJK stays
        {"a\xFF"
         "b",
         "a" + fffd + "b"},
        {"\xE4\xBD", fffd},                    // truncated sequence: one replacement
        {"\xED\xA0\x80", fffd + fffd + fffd},  // no surrogates
        {"\xC0\xAF", fffd + fffd},             // overlong
    };
    for (const auto& c : cases) {
        plat::DataTableWriter w;
        w.WriteString(c.in);
        plat::DataTableReader r(w.Bytes().data(), w.Bytes().size());
        std::string s;
        ASSERT_TRUE(r.ReadString(s));
        EXPECT_EQ(s, c.out);
    }
}

TEST(DataTableFormat, RowParserStopsAtTheEndOfItsBodyAndNamesTheColumn) {
    // DungeonEvent: Id, Potion, Gem, EnemyCount (7-bit ints), EnermyIds (int array).
    const Bytes complete = {0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x00};
    Varnel::DRDungeonEvent row;
    ASSERT_TRUE(row.ParseDataRow(complete.data(), 0, complete.size(), nullptr)) << row.ParseError();
    EXPECT_TRUE(row.EnermyIds().empty());
    EXPECT_EQ(row.EnemyCount(), 4);

    // The same body seen through a shorter length: the array count is cut.
    Varnel::DRDungeonEvent cut;
    // Of the 8 bytes only 6 count: four one-byte ints and two of the array count's four bytes. The
    // rest is there in memory, so a parser that ignored the length would succeed.
    EXPECT_FALSE(cut.ParseDataRow(complete.data(), 0, 6, nullptr));
    EXPECT_NE(cut.ParseError().find("'EnermyIds'"), std::string::npos) << cut.ParseError();
}

}  // namespace
