/*
 * Runs byte strings through the UTF-8 validator, the sanitizer and the conversions to and from
 * UTF-16 and UTF-32. Malformed input turns into U+FFFD, the bytes EF BF BD, while the good text
 * around it stays. Some literals are split after a hex escape because the escape would otherwise
 * take in a following letter that is also a hex digit, such as b.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/TextEncoding.h"

using plat::TextEncoding;

TEST(TextEncoding, SanitizeReplacesEachMaximalInvalidSubpart) {
    struct Case {
        std::string in;
        std::string out;
        bool valid;
    } cases[] = {
        {"plain", "plain", true},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", "\xE4\xBD\xA0\xE5\xA5\xBD", true},  // 你好
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", true},                  // U+1F600
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b",
         false},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", false},  // overlong: two bad bytes
        {"\xE0\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", false},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", false},  // a surrogate
        {"\xE4\xBD"
         "x",
         "\xEF\xBF\xBD"
         "x",
         false},  // truncated: one replacement, x kept
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", false},  // above U+10FFFF
        {"\xF0\x9F\x98", "\xEF\xBF\xBD", false},
        {"", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextEncoding::IsValidUtf8(c.in), c.valid) << c.out;
        EXPECT_EQ(TextEncoding::SanitizeUtf8(c.in), c.out);
        EXPECT_TRUE(TextEncoding::IsValidUtf8(TextEncoding::SanitizeUtf8(c.in)));
    }
}

TEST(TextEncoding, Utf16RoundTripAndLength) {
    struct Case {
        std::string utf8;
        // UTF-16 code units, not characters: U+1F600 needs a surrogate pair, so with the
        // exclamation mark it makes 3.
        std::size_t units;
    } cases[] = {
        {"abc", 3}, {"\xE4\xBD\xA0\xE5\xA5\xBD", 2}, {"\xF0\x9F\x98\x80!", 3}, {"", 0}, {"\xC3\xA9", 1}};
    for (const auto& c : cases) {
        std::u16string wide = TextEncoding::Utf8ToUtf16(c.utf8);
        EXPECT_EQ(wide.size(), c.units);
        EXPECT_EQ(TextEncoding::Utf16Length(c.utf8), c.units);
        EXPECT_EQ(TextEncoding::Utf16ToUtf8(wide), c.utf8);
    }
    // 0x1F600 - 0x10000 = 0xF600; its upper ten bits, 0x3D, are added to 0xD800 and its lower ten,
    // 0x200, to 0xDC00.
    EXPECT_EQ(TextEncoding::Utf8ToUtf16("\xF0\x9F\x98\x80"), (std::u16string{0xD83D, 0xDE00}));
    // A high surrogate with no low one after it is replaced alone; the a that follows is kept.
    EXPECT_EQ(TextEncoding::Utf16ToUtf8(std::u16string{0xD83D, u'a'}),
              "\xEF\xBF\xBD"
              "a");
    EXPECT_EQ(TextEncoding::Utf16ToUtf8(std::u16string{0xDE00}), "\xEF\xBF\xBD");
    EXPECT_EQ(TextEncoding::DecodeUtf8("a\xC3\xA9"), (std::u32string{U'a', 0xE9}));
    // Surrogates and values above 0x10FFFF cannot be encoded, so each becomes one replacement.
    EXPECT_EQ(TextEncoding::EncodeUtf8(std::u32string{0x1F600, 0xD800, 0x110000}),
              "\xF0\x9F\x98\x80\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(TextEncoding, AsciiCase) {
    EXPECT_EQ(TextEncoding::ToUpperAscii("Date: gmt \xC3\xA9"), "DATE: GMT \xC3\xA9");
    EXPECT_EQ(TextEncoding::ToLowerAscii("GMT+08"), "gmt+08");
    EXPECT_TRUE(TextEncoding::EqualsIgnoreCaseAscii("Date", "DATE"));
    EXPECT_FALSE(TextEncoding::EqualsIgnoreCaseAscii("Date", "Dates"));
    EXPECT_FALSE(TextEncoding::EqualsIgnoreCaseAscii("a", "b"));
}
