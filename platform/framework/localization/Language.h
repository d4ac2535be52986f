#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Languages as the framework and the platform number them (the numbering the system-language query
// answers in). Only languages the game or its tests meet are named; any other reads as Unspecified.
enum class Language : int {
    Unspecified = -1,
    Arabic = 1,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Portuguese = 28,
    Spanish = 34,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Hindi = 42,
};

// The member name ("English", "ChineseSimplified"), which also names dictionary folders.
const char* LanguageName(Language language);
std::optional<Language> LanguageFromName(std::string_view name);
// Any integer: a named language, else Unspecified.
Language LanguageFromId(int id);

// The system language, from the locale environment (LC_ALL, LC_MESSAGES, LANG): "fr_FR.UTF-8" is French,
// "zh_TW" ChineseTraditional, "zh" or "zh_CN" ChineseSimplified; unknown or "C" is Unspecified.
Language SystemLanguage();
Language LanguageFromLocale(std::string_view locale);

}  // namespace plat
