#pragma once

#include <string>
#include <string_view>

namespace Varnel::Data {

// The texts that records read from their cells: a word id of the localization package (by member name or
// by number) and a key of the framework's localization dictionary.
class DataText {
public:
    // A cell of a localized column that names no text id may name a dictionary key: the texts of rows that
    // have no text id of their own (the workshop's) are in the dictionary, in every language.
    static std::string Localized(std::string_view wordId);
    // The dictionary's text; the key itself while no localization module runs.
    static std::string Dictionary(std::string_view key);
};

}  // namespace Varnel::Data
