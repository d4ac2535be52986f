#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GameMain/Scripts/Localization/SupportedLanguages.h"

namespace plat {
class Text;
class GameObject;
class WorldText;
}  // namespace plat

namespace Varnel {

// Re-fonts texts for the current language: every font and material a text may show leads, through its
// style group, to the font and material of the same style in each language.
class LocalizationText {
public:
    struct LocalFont {
        std::string fontName;
        std::string MaterialName;
        int Group = 0;
        std::vector<SupportedLanguages> language;
    };
    using LanguageTable = std::map<SupportedLanguages, std::pair<std::string, std::string>>;

    static const std::vector<LocalFont>& LocalFontList();
    // Builds the map once (the preload); a second call is refused with an error and changes nothing.
    static void SetLocalFontMap();
    static const std::map<std::string, LanguageTable>& LocalFontMap() { return Map(); }

    // Called right after a text's content is set: the screen text, and the world text (battle texts).
    static void UpdateLocalTextUI(plat::Text* text);
    static void UpdateLocalTextUI(plat::WorldText* text);

    // The map key of a text's font and material, with every " (Instance)" removed from the material name.
    static std::string KeyOf(const std::string& fontName, std::string materialName);
    // The pair for a key in a language; null when the key or the language is missing (logged as the game
    // does).
    static const std::pair<std::string, std::string>* Lookup(const std::string& key,
                                                             SupportedLanguages language,
                                                             const std::string& objectName);
    static void ResetForTests();

private:
    static std::map<std::string, LanguageTable>& Map();
};

}  // namespace Varnel
