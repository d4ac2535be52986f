/*
 * Splits, replaces and parses the text of table cells. Number parsing is left to DataTableText, so
 * cells follow the same rules as the tables.
 */
#include "GameMain/Scripts/Data/CellText.h"

#include <cstdint>

#include "platform/framework/datatable/DataTableText.h"

namespace Varnel::Data {

// Gives one piece more than there are separators and keeps empty ones: "1,,2," splits into "1",
// "", "2" and "", and an empty text gives one empty piece.
std::vector<std::string> CellText::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The cells' numbers read as the text form of the tables reads them.
bool CellText::TryParseInt(std::string_view text, int& value) {
    return plat::DataTableText::ParseInt32(text, value);
}

bool CellText::TryParseLong(std::string_view text, long long& value) {
    // Parsed into a local because int64_t need not be the same type as long long; value stays
    // untouched on failure.
    std::int64_t parsed = 0;
    if (!plat::DataTableText::ParseInt64(text, parsed)) return false;
    value = parsed;
    return true;
}

bool CellText::TryParseFloat(std::string_view text, float& value) {
    return plat::DataTableText::ParseFloat(text, value);
}

std::string CellText::Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty search text would match at every position without moving on, and the loop would
    // never end.
    if (from.empty()) return std::string(text);
    std::string result;
    size_t start = 0;
    while (true) {
        size_t at = text.find(from, start);
        if (at == std::string_view::npos) {
            result.append(text.substr(start));
            return result;
        }
        result.append(text.substr(start, at - start));
        result.append(to);
        // Continues after the match in the source, so inserted text is not searched again:
        // replacing "aa" by "a" in "aaa" gives "aa".
        start = at + from.size();
    }
}

bool CellText::TryParseIntPair(std::string_view text, char separator, int& first, int& second) {
    auto parts = Split(text, separator);
    // Exactly two pieces are required: with the separator '|', "3|4" passes this test while "3"
    // and "3|4|5" fail.
    if (parts.size() != 2) return false;
    int a = 0, b = 0;
    if (!TryParseInt(parts[0], a) || !TryParseInt(parts[1], b)) return false;
    // Both outputs are written only after both numbers have parsed, so a failure changes neither.
    first = a;
    second = b;
    return true;
}

}  // namespace Varnel::Data
