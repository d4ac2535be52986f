/*
 * Maps languages to and from names, numbers and locale strings. kNames serves the name and number
 * lookups, while LanguageFromLocale matches locale codes in its own chain of tests, so a new
 * language needs an entry in both. SystemLanguage picks a locale from the environment and passes
 * it to LanguageFromLocale.
 */
#include "platform/framework/localization/Language.h"

#include <cstdlib>

namespace plat {
namespace {

struct Named {
    Language language;
    const char* name;
};

constexpr Named kNames[] = {
    {Language::Arabic, "Arabic"},
    {Language::English, "English"},
    {Language::French, "French"},
    {Language::German, "German"},
    {Language::Indonesian, "Indonesian"},
    {Language::Portuguese, "Portuguese"},
    {Language::Spanish, "Spanish"},
    {Language::Vietnamese, "Vietnamese"},
    {Language::ChineseSimplified, "ChineseSimplified"},
    {Language::ChineseTraditional, "ChineseTraditional"},
    {Language::Hindi, "Hindi"},
};

}  // namespace

const char* LanguageName(Language language) {
    for (const Named& n : kNames)
        if (n.language == language) return n.name;
    return "Unspecified";
}

std::optional<Language> LanguageFromName(std::string_view name) {
    for (const Named& n : kNames)
        if (name == n.name) return n.language;
    // Unspecified has no row in kNames, so its name is matched here; an empty optional then means
    // an unknown name.
    if (name == "Unspecified") return Language::Unspecified;
    return std::nullopt;
}

Language LanguageFromId(int id) {
    // Scanning the table keeps unnamed numbers from becoming Language values: 41 gives
    // ChineseTraditional, 2 gives Unspecified.
    for (const Named& n : kNames)
        if (static_cast<int>(n.language) == id) return n.language;
    return Language::Unspecified;
}

Language LanguageFromLocale(std::string_view locale) {
    // The encoding and modifier are cut first, then the underscore splits the rest: "zh_TW.UTF-8"
    // becomes "zh_TW", then "zh" and "TW". With neither a dot nor an at sign, find_first_of gives
    // npos and substr keeps the whole string.
    std::string_view code = locale.substr(0, locale.find_first_of(".@"));
    std::string_view lang = code.substr(0, code.find('_'));
    std::string_view region = code.find('_') == std::string_view::npos ? "" : code.substr(code.find('_') + 1);
    if (lang == "ar") return Language::Arabic;
    if (lang == "en") return Language::English;
    if (lang == "fr") return Language::French;
    if (lang == "de") return Language::German;
    if (lang == "id") return Language::Indonesian;
    if (lang == "pt") return Language::Portuguese;
    if (lang == "es") return Language::Spanish;
    if (lang == "vi") return Language::Vietnamese;
    if (lang == "hi") return Language::Hindi;
    if (lang == "zh")
        return (region == "TW" || region == "HK" || region == "MO") ? Language::ChineseTraditional
                                                                    : Language::ChineseSimplified;
    return Language::Unspecified;
}

Language SystemLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // The first variable that is set and not empty decides, even if its language is unknown:
        // LC_ALL=C with LANG=fr_FR gives Unspecified.
        if (value && *value) return LanguageFromLocale(value);
    }
    return Language::Unspecified;
}

}  // namespace plat
