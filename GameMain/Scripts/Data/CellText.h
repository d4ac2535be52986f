#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Varnel::Data {

// Readers for the text cells of the design tables: "|" lists, "_" pairs, numbers written as text.
// Numbers follow the invariant integer and float forms (blanks around, optional sign); anything else fails.
class CellText {
public:
    // Splits at every separator; empty pieces are kept, so "" is one empty piece.
    static std::vector<std::string> Split(std::string_view text, char separator);

    static bool TryParseInt(std::string_view text, int& value);
    static bool TryParseLong(std::string_view text, long long& value);
    static bool TryParseFloat(std::string_view text, float& value);

    // Every occurrence of `from` replaced by `to` (ordinal, case-sensitive).
    static std::string Replace(std::string_view text, std::string_view from, std::string_view to);

    // "a_b" with two integer parts; anything else fails.
    static bool TryParseIntPair(std::string_view text, char separator, int& first, int& second);
};

}  // namespace Varnel::Data
