/*
 * Pins the exact display texts for shortened numbers, along with a check on the suffix table
 * behind them. Each test walks a table that pairs one input with the text expected from each
 * formatter, so differences in rounding, truncation and decimals show side by side in a row. The
 * 64-bit texts use K, M and B, while the BigInteger and BIorF texts show the suffixes of the
 * symbol table. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "Utility/IntStringUtility.h"

using plat::BigInteger;
using Varnel::BIorF;
using Varnel::IntStringUtility;

TEST(IntStringUtility, UnitSymbolTable) {
    // The index counts groups of three digits: 10^15 has five groups after its leading digit, so
    // it takes entry 5, "A", and entry 30, "Z", stands for 10^90.
    const auto& s = IntStringUtility::UnitSymbol();
    ASSERT_EQ(s.size(), 31u);
    EXPECT_EQ(s[0], "");
    EXPECT_EQ(s[1], "k");
    EXPECT_EQ(s[4], "t");
    EXPECT_EQ(s[5], "A");
    EXPECT_EQ(s[6], "B");
    EXPECT_EQ(s[30], "Z");
}

TEST(IntStringUtility, SixtyFourBitTexts) {
    struct Case {
        std::int64_t number;
        const char* one;    // IntToString
        const char* two;    // IntToString2
        const char* three;  // IntToString3
    } cases[] = {
        {999, "999", "999", "999"},
        {1000, "1K", "1K", "1K"},
        {1234, "1.23K", "1.2K", "1K"},
        {1999, "2K", "2K", "1K"},
        {999999, "1000K", "1000K", "999K"},
        {1000000, "1M", "1M", "1M"},
        {2500000, "2.5M", "2.5M", "2M"},
        {2000000000, "2B", "2B", "2B"},
        {-5000, "-5000", "-5000", "-5000"},
        {0, "0", "0", "0"},
        {INT64_MAX, "9223372000B", "9223372000B", "9223371776B"},  // whole units past the 32-bit range
    };
    // The first two forms round and drop trailing zeros, so 1999 gives "2K" and 999999 gives
    // "1000K" without moving on to M, while the third truncates to "1K" and "999K". Negative
    // numbers stay unshortened. For INT64_MAX the expected digits are those of a float: near 9.2e9
    // floats lie 1024 apart, which gives 9223371776, or 9223372000 at seven significant digits.
    for (const auto& c : cases) {
        EXPECT_EQ(IntStringUtility::IntToString(c.number), c.one) << c.number;
        EXPECT_EQ(IntStringUtility::IntToString2(c.number), c.two) << c.number;
        EXPECT_EQ(IntStringUtility::IntToString3(c.number), c.three) << c.number;
    }
}

TEST(IntStringUtility, LongToUniform) {
    struct Case {
        std::int64_t in, out;
    } cases[] = {{2500000, 2000000}, {5500000000LL, 5000000000LL},      {999, 999}, {1999, 1000},
                 {-7, -7},           {INT64_MAX, 9223371776000000000LL}};
    // Keeps only the whole count of the largest unit: 5500000000 becomes 5 units of 10^9.
    // INT64_MAX ends in the same float-rounded 9223371776 as the texts above.
    for (const auto& c : cases) EXPECT_EQ(IntStringUtility::longToUniform(c.in), c.out) << c.in;
}

TEST(IntStringUtility, BigIntegerTexts) {
    struct Case {
        const char* number;
        const char* three;
        const char* two;
    } cases[] = {
        {"0", "0", "0"},
        {"999", "999", "999"},
        {"1000", "1.00k", "1.00k"},
        {"1234", "1.23k", "1.23k"},
        {"12345", "12.3k", "12.34k"},
        {"123456", "123k", "123.45k"},
        {"1234567", "1.23m", "1.23m"},
        {"1000000000000000", "1.00A", "1.00A"},
        {"-12345", "-12.3k", "-12.34k"},
    };
    // Digits are cut, not rounded: 123456 reads "123.45k". The first form keeps three significant
    // digits, the second two decimals, and a minus sign leaves the digits unchanged.
    for (const auto& c : cases) {
        BigInteger n = BigInteger::Parse(c.number);
        EXPECT_EQ(IntStringUtility::BigIntegerToString3(n), c.three) << c.number;
        EXPECT_EQ(IntStringUtility::BigIntegerToString02(n), c.two) << c.number;
    }
    // 93 digits is the last with its own suffix; up to 96 digits keep "Z" and a longer leading group, and a
    // longer number reads as its first digits and a power of ten, which fits a counter at any size.
    EXPECT_EQ(IntStringUtility::BigIntegerToString3(BigInteger::Pow10(92)), "100Z");
    EXPECT_EQ(IntStringUtility::BigIntegerToString3(BigInteger::Pow10(93)), "1000Z");
    EXPECT_EQ(IntStringUtility::BigIntegerToString3(BigInteger::Pow10(95)), "100000Z");
    EXPECT_EQ(IntStringUtility::BigIntegerToString3(BigInteger::Pow10(96)), "1.00e96");
    EXPECT_EQ(IntStringUtility::BigIntegerToString02(BigInteger::Pow10(300)), "1.00e300");
    // The number has 403 digits, so its exponent is 402.
    EXPECT_EQ(IntStringUtility::BigIntegerToString02(BigInteger::Parse("-123" + std::string(400, '0'))),
              "-1.23e402");
}

TEST(IntStringUtility, BIorFTexts) {
    struct Case {
        BIorF value;
        const char* withFloat;
        const char* withoutFloat;
    } cases[] = {
        {BIorF(999.9f), "1000", "1000"},
        {BIorF(12.34f), "12.3", "12"},
        {BIorF(1.234f), "1.23", "1"},
        {BIorF(1500), "1.50k", "1.50k"},
        {BIorF(2500), "2.50k", "2.50k"},
        {BIorF(0.4f), "0.4", "1"},
        {BIorF(0), "0", "0"},
        {BIorF(BigInteger::Pow10(40)), "10.0I", "10.0I"},
    };
    // 999.9 rounds to "1000" and does not switch to "1.00k". Without decimals 12.34 drops to "12",
    // yet 0.4 shows as "1", so a small positive amount doesn't read as zero. 10^40 is beyond the
    // float range, so its text has to come from the integer half: 10 times 10^39, entry 13, "I".
    for (const auto& c : cases) {
        EXPECT_EQ(IntStringUtility::BIorFToString3(c.value), c.withFloat) << c.value.ToString();
        EXPECT_EQ(IntStringUtility::BIorFToString3WithoutFloat(c.value), c.withoutFloat)
            << c.value.ToString();
    }
}
