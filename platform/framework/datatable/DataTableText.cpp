/*
 * Turns the text form of a row into pieces and the pieces into typed values. SplitRow cuts a line
 * into views, and the Parse functions convert one piece each, reporting failure by returning
 * false. The scalar parsers write their output only on success, whereas the array parsers clear it
 * first and may leave the elements parsed before a failure. The array parsers reuse the scalar
 * ones for their elements, so spaces around an element are accepted.
 */
#include "platform/framework/datatable/DataTableText.h"

#include <cctype>
#include <charconv>

namespace plat {

namespace {

// The casts keep bytes above 127 from reaching isspace as negative values, which is undefined.
std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

template <class T>
bool ParseInteger(std::string_view text, T& value) {
    text = TrimSpaces(text);
    // from_chars does not accept a leading plus sign, so it is dropped here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    T parsed{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed, 10);
    // Both checks are needed: ec catches overflow, such as 2147483648 for a 32-bit target, and end
    // catches trailing text, such as 12x, where from_chars itself succeeds.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

// Parses every comma-separated piece onto `value`; false at the first piece that does not parse.
template <class T, class Parse>
bool ParseEach(std::string_view text, std::vector<T>& value, Parse parse) {
    // For 1,,3 the first piece appends 1, then the empty piece fails and the call returns false
    // with 1 still in value. A trailing comma fails the same way, since it leaves an empty last
    // piece.
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = text.find(DataTableText::kArraySeparator, start);
        T element{};
        if (!parse(
                text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start),
                element))
            return false;
        value.push_back(element);
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
}

}  // namespace

// The views point into the line's storage, so that text must outlive them. An empty line gives one
// empty piece, not an empty vector.
std::vector<std::string_view> DataTableText::SplitRow(std::string_view line) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find(kSplitSeparator, start);
        std::string_view piece =
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        while (!piece.empty() && piece.front() == kTrimSeparator) piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == kTrimSeparator) piece.remove_suffix(1);
        pieces.push_back(piece);
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return pieces;
}

bool DataTableText::ParseInt32(std::string_view text, std::int32_t& value) {
    return ParseInteger(text, value);
}

bool DataTableText::ParseInt64(std::string_view text, std::int64_t& value) {
    return ParseInteger(text, value);
}

bool DataTableText::ParseFloat(std::string_view text, float& value) {
    text = TrimSpaces(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    float parsed = 0;
    // from_chars ignores the locale, so the decimal separator is a point everywhere.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

bool DataTableText::ParseBool(std::string_view text, bool& value) {
    text = TrimSpaces(text);
    auto equalsNoCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        // Only the input is lowered, so the words compared against must be written in lower case.
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (equalsNoCase("true")) {
        value = true;
        return true;
    }
    if (equalsNoCase("false")) {
        value = false;
        return true;
    }
    return false;
}

bool DataTableText::ParseInt32Array(std::string_view text, std::vector<int>& value, bool emptyIsEmptyArray) {
    value.clear();
    // Without the flag, empty text goes on to ParseEach as one empty piece and fails.
    if (emptyIsEmptyArray && TrimSpaces(text).empty()) return true;
    return ParseEach(text, value, &DataTableText::ParseInt32);
}

bool DataTableText::ParseSingleArray(std::string_view text, std::vector<float>& value) {
    value.clear();
    return ParseEach(text, value, &DataTableText::ParseFloat);
}

}  // namespace plat
