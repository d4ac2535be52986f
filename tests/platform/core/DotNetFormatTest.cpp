/*
 * Pins the text that DotNetFormat and NetFormat produce for numbers and composite strings to the
 * results .NET conventions give. Each table pairs an input with its exact expected text, so
 * changes in rounding, exponent form or padding show up as a string difference. DotNetFormat
 * handles single values; NetFormat places such values into numbered items of a longer text, and
 * bad items are logged rather than thrown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"

using plat::DotNetFormat;
using plat::NetFormat;

// Plain notation is kept while the decimal exponent lies from -4 to 6: 9999999 stays as it is and
// 10000000 becomes 1E+07, just as 0.0001 stays and 0.00001 becomes 1E-05. Rounding to seven digits
// turns 12345678 into 1.234568E+07. Negative zero loses its sign.
TEST(DotNetFormat, FloatGeneralFormatHasSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {1.5f, "1.5"},
        {0.1f, "0.1"},
        {1e10f, "1E+10"},
        {1000000.0f, "1000000"},
        {9999999.0f, "9999999"},
        {10000000.0f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {16777215.0f, "1.677722E+07"},  // the eighth digit 5 rounds away from zero
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {0.000015f, "1.5E-05"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {3.4028235e38f, "3.402823E+38"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {100.0f, "100"},
        {123.456f, "123.456"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::nanf(""), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(DotNetFormat::General(c.value), c.text) << c.text;
    // A double gets fifteen significant digits instead of seven, so one third ends after fifteen
    // threes.
    EXPECT_EQ(DotNetFormat::Format(0.1, ""), "0.1");
    EXPECT_EQ(DotNetFormat::Format(1.0 / 3.0, ""), "0.333333333333333");
}

// A # drops a digit that is not needed, so zero under "#" is empty text, while 0 forces one. The
// percent sign multiplies by 100. F without a count means two decimals, and E writes at least
// three exponent digits where the general format writes two. The sign stays only if the rounded
// result is not zero: -1.04 gives -1.0.
TEST(DotNetFormat, CustomAndStandardFormats) {
    struct Case {
        float value;
        const char* format;
        const char* text;
    } cases[] = {
        {1.234567f, "0.##", "1.23"},
        {1.235f, "0.##", "1.24"},  // half away from zero on the seven-digit value
        {999.999f, "0.##", "1000"},
        {2.5f, "0.##", "2.5"},
        {2.0f, "0.##", "2"},
        {0.004f, "0.##", "0"},
        {-0.004f, "0.##", "0"},  // no minus sign on a zero result
        {12.34f, "0.#", "12.3"},
        {12.35f, "0.#", "12.4"},
        {999.9f, "0", "1000"},
        {0.5f, "0", "1"},  // custom formats round half away from zero
        {1.5f, "0", "2"},
        {2.5f, "0", "3"},
        {-2.5f, "0", "-3"},
        {0.4f, "0", "0"},
        {5.0f, "00", "05"},
        {1234.5f, "#,##0.0", "1,234.5"},
        {0.25f, "0%", "25%"},
        {0.0f, "#", ""},
        {2.25f, "F1", "2.3"},
        {2.0f, "F1", "2.0"},
        {-1.04f, "F1", "-1.0"},
        {1234567.0f, "N0", "1,234,567"},
        {1234.5f, "N1", "1,234.5"},
        {1.5f, "F", "1.50"},
        {123456.0f, "E2", "1.23E+005"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DotNetFormat::Format(c.value, c.format), c.text) << c.value << " " << c.format;
    }
}

// The D count covers digits without the sign, so -7 with D3 is four characters long. The case of X
// sets the case of the hex digits.
TEST(DotNetFormat, IntegerFormats) {
    struct Case {
        std::int64_t value;
        const char* format;
        const char* text;
    } cases[] = {
        {7, "d3", "007"},  {1234, "d3", "1234"},         {-7, "D3", "-007"},      {5, "", "5"},
        {-42, "G", "-42"}, {1234567, "N0", "1,234,567"}, {-1234, "N0", "-1,234"}, {5, "F1", "5.0"},
        {255, "X", "FF"},  {255, "x4", "00ff"},          {1234, "0.##", "1234"},  {0, "d2", "00"},
    };
    for (const auto& c : cases) EXPECT_EQ(DotNetFormat::Format(c.value, c.format), c.text) << c.format;
    // 10 to the power 20 is beyond the 64-bit range, so grouping has to work on the big integer's
    // digits.
    EXPECT_EQ(DotNetFormat::Format(plat::BigInteger::Pow10(20), "N0"), "100,000,000,000,000,000,000");
}

TEST(DotNetFormat, Rounding) {
    struct Case {
        // The two modes differ only on ties: 2.5 goes to 2 or 3, while 2.4 gives 2 in both. The
        // comparison treats -0.0 and 0.0 as equal, so the sign of that zero is not checked.
        double value, even, away;
    } cases[] = {{0.5, 0, 1}, {1.5, 2, 2}, {2.5, 2, 3}, {-2.5, -2, -3}, {2.4, 2, 2}, {-0.5, -0.0, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(DotNetFormat::RoundHalfToEven(c.value), c.even) << c.value;
        EXPECT_EQ(DotNetFormat::RoundHalfAwayFromZero(c.value), c.away) << c.value;
    }
    // 2.125 is exact in binary, which makes it a real tie at two decimals; the even neighbour is
    // 2.12.
    EXPECT_DOUBLE_EQ(DotNetFormat::RoundHalfToEven(2.125, 2), 2.12);
    EXPECT_EQ(DotNetFormat::RoundHalfToEven(3.5f), 4.0f);
}

TEST(NetFormat, CompositeFormatting) {
    // The texts are formatted while the table is being built, so the loop below only compares
    // finished strings. Doubled braces stand for one literal brace, which makes "{{{0}}}" an item
    // inside braces. A positive width aligns right and a negative one left.
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {NetFormat("{0}", 5), "5"},
        {NetFormat("BattleBg/Bg_{0:d3}", 7), "BattleBg/Bg_007"},
        {NetFormat("{0}-{1}", 3, 12), "3-12"},
        {NetFormat("{1}{0}", "a", "b"), "ba"},
        {NetFormat("{0}", 1.5f), "1.5"},
        {NetFormat("{0}", 0.1f), "0.1"},
        {NetFormat("+({0:F1})", 2.25f), "+(2.3)"},
        {NetFormat("{0}", true), "True"},
        {NetFormat("{0}", std::string("text")), "text"},
        {NetFormat("{{{0}}}", 4), "{4}"},
        {NetFormat("[{0,4}][{0,-4}]", 7), "[   7][7   ]"},
        {NetFormat("{0} {0}", 'x'), "x x"},
        {NetFormat("no items"), "no items"},
        {NetFormat("{0:0.##}", 2.345f), "2.35"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(NetFormat, MalformedItemsAreLoggedAndKept) {
    // The capture must exist before the calls so that it sees their messages. An index without an
    // argument, a name in place of a number and an unclosed item each leave the text as written
    // and log one line.
    plat::LogCapture log;
    EXPECT_EQ(NetFormat("{1}", 5), "{1}");
    EXPECT_EQ(NetFormat("a {x} b", 5), "a {x} b");
    EXPECT_EQ(NetFormat("open {0", 5), "open {0");
    EXPECT_EQ(log.Lines().size(), 3u);
}
