#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The text form of table rows: tab-separated pieces stripped of double quotes, "#" comment lines,
// cells as decimal text. Shared by the row classes' text parser and the table compiler.
class DataTableText {
public:
    static constexpr char kSplitSeparator = '\t';
    static constexpr char kTrimSeparator = '"';
    static constexpr char kArraySeparator = ',';

    static bool IsCommentLine(std::string_view line) { return !line.empty() && line.front() == '#'; }
    // Every piece between tabs (empty pieces kept), each stripped of leading and trailing quotes.
    static std::vector<std::string_view> SplitRow(std::string_view line);

    static bool ParseInt32(std::string_view text, std::int32_t& value);
    static bool ParseInt64(std::string_view text, std::int64_t& value);
    static bool ParseFloat(std::string_view text, float& value);
    // "True" or "False" in any letter case.
    static bool ParseBool(std::string_view text, bool& value);
    // Comma-separated decimal ints, empty pieces kept (and failing). With `emptyIsEmptyArray`, the
    // empty text is the empty array, which the text form cannot otherwise express.
    static bool ParseInt32Array(std::string_view text, std::vector<int>& value,
                                bool emptyIsEmptyArray = false);
    static bool ParseSingleArray(std::string_view text, std::vector<float>& value);
};

}  // namespace plat
