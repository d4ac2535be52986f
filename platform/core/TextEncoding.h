#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// UTF-8 and UTF-16 helpers. Text in the program is UTF-8; C# semantics that count UTF-16 code units
// (string lengths, indices) go through Utf16Length and the converters.
// Ill-formed UTF-8 decodes to U+FFFD, one per maximal invalid subpart (the Unicode recommendation), so a bad
// byte never swallows the valid text after it; lone surrogates in UTF-16 become U+FFFD too.
class TextEncoding {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    static bool IsValidUtf8(std::string_view text);
    static std::string SanitizeUtf8(std::string_view text);

    static std::u32string DecodeUtf8(std::string_view text);
    // Surrogates and values above U+10FFFF are written as U+FFFD.
    static void AppendUtf8(std::string& out, char32_t codePoint);
    static std::string EncodeUtf8(std::u32string_view codePoints);

    static std::u16string Utf8ToUtf16(std::string_view text);
    static std::string Utf16ToUtf8(std::u16string_view text);
    // The C# length of the text: UTF-16 code units.
    static std::size_t Utf16Length(std::string_view text);

    // Invariant ASCII case mapping; other characters are left as they are.
    static std::string ToUpperAscii(std::string_view text);
    static std::string ToLowerAscii(std::string_view text);
    static bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

    // Decodes one code point at `i` and moves past it (past one maximal invalid subpart when ill-formed,
    // returning U+FFFD with `valid` false).
    static char32_t Next(std::string_view text, std::size_t& i, bool& valid);
};

}  // namespace plat
