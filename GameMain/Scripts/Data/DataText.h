#pragma once

#include <string>
#include <string_view>

namespace Varnel::Data {

// The texts that records read from their cells: a word id of the localization package (by member name or
// by number) and a key of the framework's localization dictionary.
class DataText {
public:
    static std::string Localized(std::string_view wordId);
    // The dictionary's text; the key itself while no localization module runs.
    static std::string Dictionary(std::string_view key);
};

}  // namespace Varnel::Data
