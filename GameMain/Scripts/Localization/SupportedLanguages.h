#pragma once

namespace Varnel {

// The languages of the text catalogue; the id is what the setting "Setting.Language" stores, and agrees with
// the platform's system-language numbering.
enum class SupportedLanguages : int {
    Arabic = 1,
    English = 10,
    French = 14,
    Indonesian = 20,
    Portuguese = 28,
    Spanish = 34,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Hindi = 42,
};

// True for the ten ids above.
bool IsSupportedLanguage(int id);
const char* SupportedLanguageName(SupportedLanguages language);

}  // namespace Varnel
