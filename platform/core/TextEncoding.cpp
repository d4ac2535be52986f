/*
 * Converts between UTF-8, UTF-16 and code points, and maps ASCII case. Reading of UTF-8 goes
 * through Next, which moves the caller's index and flags ill-formed input, and AppendUtf8 does the
 * encoding. Bad input therefore turns into U+FFFD in these two places, and the converters need no
 * error path of their own.
 */
#include "platform/core/TextEncoding.h"

#include <cstdint>
#include <cstring>

namespace plat {

// Needs i < text.size(), as the lead byte is read unchecked. It moves i by at least one byte even
// on bad input, so the callers' loops end.
char32_t TextEncoding::Next(std::string_view text, std::size_t& i, bool& valid) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    valid = true;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    char32_t cp;
    // C0 and C1 could only start overlong forms, so they fall to the last branch, as do stray
    // continuation bytes and F5 to FF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        ++i;
        valid = false;
        return Replacement;
    }
    std::size_t k = i + 1;
    for (int n = 1; n < length; ++n, ++k) {
        unsigned char lo = n == 1 ? low : 0x80, hi = n == 1 ? high : 0xBF;
        // For E2 82 41 the loop stops at 41 with i = 2: one U+FFFD stands for the two bytes, and
        // the next call reads 41 as 'A'. Text that ends inside a sequence takes the same path.
        if (k >= text.size() || byte(k) < lo || byte(k) > hi) {
            i = k;  // the maximal subpart ends before the offending byte
            valid = false;
            return Replacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (byte(k) & 0x3F);
    }
    i = k;
    return cp;
}

bool TextEncoding::IsValidUtf8(std::string_view text) {
    // Plain ASCII, eight bytes at a time, is valid; the decoder checks from the first byte above 0x7F.
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        // The mask picks the top bit of each of the eight bytes, so byte order does not matter.
        if (word & 0x8080808080808080ull) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    bool valid = true;
    while (i < text.size()) {
        Next(text, i, valid);
        if (!valid) return false;
    }
    return true;
}

std::string TextEncoding::SanitizeUtf8(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    std::string out;
    // A replacement takes three bytes and may stand for a single bad one, so the result can
    // outgrow the input.
    out.reserve(text.size() + 8);
    std::size_t i = 0;
    bool valid;
    while (i < text.size()) {
        std::size_t start = i;
        char32_t cp = Next(text, i, valid);
        if (valid)
            out.append(text.substr(start, i - start));
        else
            AppendUtf8(out, cp);
    }
    return out;
}

std::u32string TextEncoding::DecodeUtf8(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    std::size_t i = 0;
    bool valid;
    while (i < text.size()) out.push_back(Next(text, i, valid));
    return out;
}

void TextEncoding::AppendUtf8(std::string& out, char32_t cp) {
    // Must come before the length is chosen, since the replacement is itself encoded in three
    // bytes.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = Replacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string TextEncoding::EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) AppendUtf8(out, cp);
    return out;
}

std::u16string TextEncoding::Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    bool valid;
    while (i < text.size()) {
        char32_t cp = Next(text, i, valid);
        if (cp >= 0x10000) {
            // The 20 bits left are split between two surrogates: U+1F600 gives 0xF600, whose upper
            // ten bits are 0x3D and lower ten 0x200, hence D83D DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string TextEncoding::Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // The reverse of the split in Utf8ToUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            char32_t cp = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            AppendUtf8(out, cp);
            // Skips the low surrogate, which would otherwise be written again as U+FFFD.
            ++i;
        } else {
            AppendUtf8(out, unit);  // a lone surrogate becomes U+FFFD
        }
    }
    return out;
}

// Counts without building the UTF-16 string; 'a' followed by U+1F600 is 3 units. Ill-formed parts
// count 1 each, matching Utf8ToUtf16.
std::size_t TextEncoding::Utf16Length(std::string_view text) {
    std::size_t units = 0, i = 0;
    bool valid;
    while (i < text.size()) units += Next(text, i, valid) >= 0x10000 ? 2 : 1;
    return units;
}

// Works byte by byte on UTF-8, because the bytes of multi-byte characters lie outside the ASCII
// letters.
std::string TextEncoding::ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string TextEncoding::ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool TextEncoding::EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
    // ASCII case mapping keeps the byte count, so texts of different size cannot be equal.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace plat
