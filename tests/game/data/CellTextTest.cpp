/*
 * Checks the parsing of text cells into lists, whole numbers, floats and number pairs, and the
 * text replacement, each through static CellText calls that keep nothing between them, so the
 * tests can run in any order.
 */
#include <gtest/gtest.h>

#include <climits>

#include "GameMain/Scripts/Data/CellText.h"

using Varnel::Data::CellText;

TEST(CellText, SplitKeepsEmptyPieces) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    // A text gives one piece more than it has separators: "1||3|" has three bars and gives four
    // pieces, the second and the last empty. Empty text still gives one empty piece, not an empty
    // list.
    const Case cases[] = {
        {"", {""}}, {"1", {"1"}}, {"1|2|3", {"1", "2", "3"}}, {"|", {"", ""}}, {"1||3|", {"1", "", "3", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(CellText::Split(c.text, '|'), c.pieces) << c.text;
}

TEST(CellText, IntegersParseOnlyWholeDecimalText) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Spaces around the number pass, spaces inside it do not. 2147483648 is one above INT_MAX and
    // must fail, not wrap to a negative value.
    const Case cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"-7", true, -7},
        {"+5", true, 5},
        {" 12 ", true, 12},
        {"2147483647", true, INT_MAX},
        {"-2147483648", true, INT_MIN},
        {"2147483648", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {"-", false, 0},
        {"1.5", false, 0},
        {"x", false, 0},
        {"12a", false, 0},
        {"1 2", false, 0},
    };
    for (const auto& c : cases) {
        int value = 0;
        EXPECT_EQ(CellText::TryParseInt(c.text, value), c.ok) << c.text;
        // On failure the output is left unchecked, so nothing here fixes what it holds then.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    long long big = 0;
    EXPECT_TRUE(CellText::TryParseLong("-9223372036854775808", big));
    EXPECT_EQ(big, LLONG_MIN);
    EXPECT_FALSE(CellText::TryParseLong("9223372036854775808", big));
}

TEST(CellText, FloatsAndPairs) {
    float f = 0;
    EXPECT_TRUE(CellText::TryParseFloat("12.5", f));
    EXPECT_FLOAT_EQ(f, 12.5f);
    EXPECT_TRUE(CellText::TryParseFloat("-3", f));
    EXPECT_FLOAT_EQ(f, -3.f);
    EXPECT_TRUE(CellText::TryParseFloat("+0.25", f));
    EXPECT_FLOAT_EQ(f, 0.25f);
    EXPECT_FALSE(CellText::TryParseFloat("x", f));
    EXPECT_FALSE(CellText::TryParseFloat("", f));
    EXPECT_FALSE(CellText::TryParseFloat("1.5.2", f));

    // A pair needs exactly one separator with a number on both sides: "7_1_3" is refused, not cut
    // down to 7 and 1.
    int a = 0, b = 0;
    EXPECT_TRUE(CellText::TryParseIntPair("101_2", '_', a, b));
    EXPECT_EQ(a, 101);
    EXPECT_EQ(b, 2);
    EXPECT_FALSE(CellText::TryParseIntPair("7_1_3", '_', a, b));
    EXPECT_FALSE(CellText::TryParseIntPair("4", '_', a, b));
    EXPECT_FALSE(CellText::TryParseIntPair("4_x", '_', a, b));
}

TEST(CellText, ReplaceIsOrdinal) {
    EXPECT_EQ(CellText::Replace("+(v)%", "(v)", "12"), "+12%");
    EXPECT_EQ(CellText::Replace("(v)/(v)", "(v)", "3"), "3/3");
    EXPECT_EQ(CellText::Replace("no value", "(v)", "3"), "no value");
    EXPECT_EQ(CellText::Replace("(V)", "(v)", "3"), "(V)");
}
