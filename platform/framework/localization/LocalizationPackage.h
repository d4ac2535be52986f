#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plat {

// The game's text catalogue: texts by integer text id for each language of a fixed, ordered list, and
// the current language. Each language's texts are one JSON object file, id to text:
//     Assets/GameMain/Localization/Texts/<LanguageName>.json   {"30": "Terms of use", ...}
// A text missing in the current language falls back to the fallback language, with one warning per
// language.
class LocalizationPackage {
public:
    using Reader = std::function<std::optional<std::string>(const std::string& assetPath)>;

    static LocalizationPackage& Instance();

    // The languages in stepping order (ids and the member names their files are named by); the first
    // listed that equals `fallback` is the fallback.
    void Configure(std::vector<std::pair<int, std::string>> languages, int fallbackLanguage);
    // Names of text ids, so that a text can be asked for by the member name a table cell holds.
    void SetTextNames(std::vector<std::pair<int, std::string>> names);
    // Reads every configured language's file; a missing or malformed file is logged and leaves that
    // language empty (its texts fall back). Answers the number of languages read.
    int Load(const Reader& reader, const std::string& folder = "Assets/GameMain/Localization/Texts");
    // For tests: put texts in directly.
    void SetText(int language, int textId, std::string text);

    int CurrentLanguage() const { return m_current; }
    void SetCurrentLanguage(int language);
    bool IsSupported(int language) const;
    int NextLanguage() const;      // wraps around
    int PreviousLanguage() const;  // wraps around
    const std::vector<std::pair<int, std::string>>& Languages() const { return m_languages; }

    // The text of an id in the current language (or the fallback); the empty text when neither has it.
    std::string GetText(int textId) const;
    // By member name; an unknown name answers the name itself, logged once.
    std::string GetText(std::string_view textName) const;
    bool HasTextName(std::string_view textName) const;
    bool HasText(int language, int textId) const;

    void Reset();

private:
    std::string LanguageFileName(int language) const;
    std::vector<std::pair<int, std::string>> m_languages;
    int m_fallback = 0;
    int m_current = 0;
    std::map<int, std::unordered_map<int, std::string>> m_texts;
    std::unordered_map<std::string, int> m_idsByName;
    mutable std::set<int> m_warnedFallback;
    mutable std::set<std::string> m_warnedNames;
};

}  // namespace plat
