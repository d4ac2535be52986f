#include "GameMain/Scripts/Localization/SupportedLanguages.h"

namespace Varnel {

bool IsSupportedLanguage(int id) {
    switch (static_cast<SupportedLanguages>(id)) {
        case SupportedLanguages::Arabic:
        case SupportedLanguages::English:
        case SupportedLanguages::French:
        case SupportedLanguages::Indonesian:
        case SupportedLanguages::Portuguese:
        case SupportedLanguages::Spanish:
        case SupportedLanguages::Vietnamese:
        case SupportedLanguages::ChineseSimplified:
        case SupportedLanguages::ChineseTraditional:
        case SupportedLanguages::Hindi: return true;
    }
    return false;
}

const char* SupportedLanguageName(SupportedLanguages language) {
    switch (language) {
        case SupportedLanguages::Arabic: return "Arabic";
        case SupportedLanguages::English: return "English";
        case SupportedLanguages::French: return "French";
        case SupportedLanguages::Indonesian: return "Indonesian";
        case SupportedLanguages::Portuguese: return "Portuguese";
        case SupportedLanguages::Spanish: return "Spanish";
        case SupportedLanguages::Vietnamese: return "Vietnamese";
        case SupportedLanguages::ChineseSimplified: return "ChineseSimplified";
        case SupportedLanguages::ChineseTraditional: return "ChineseTraditional";
        case SupportedLanguages::Hindi: return "Hindi";
    }
    return "Unknown";
}

}  // namespace Varnel
