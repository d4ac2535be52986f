/*
 * Holds the parts of the JSON binding that need no template: parsing with a logged error, the
 * warning for a mismatched field, and the float conversion used when writing.
 */
#include "platform/core/JsonFields.h"

#include <charconv>
#include <cmath>

#include "platform/core/JsonReader.h"

namespace plat {

bool JsonBinding::Parse(std::string_view text, nlohmann::ordered_json& out, std::string_view what) {
    std::string error;
    if (JsonReader::Parse(text, out, error)) return true;
    Log::Error("Can not parse {} as JSON: {}", what, error);
    return false;
}

void JsonBinding::Mismatch(const std::string& path, const char* expected) {
    Log::Warning("JSON field '{}' is not {}; the default is kept.", path, expected);
}

// Widening 0.1f directly gives 0.10000000149011612; going through its shortest text "0.1" gives
// the double 0.1 instead.
double JsonBinding::ShortestFloat(float value) {
    if (!std::isfinite(value)) return value;  // written as null: reading it back keeps the default
    char text[64];
    auto written = std::to_chars(text, text + sizeof text, value);
    double nearest = value;
    std::from_chars(text, written.ptr, nearest);  // locale-independent, unlike strtod
    return nearest;
}

}  // namespace plat
