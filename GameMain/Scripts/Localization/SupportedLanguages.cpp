/*
 * Checks raw language ids against the catalogue's own and names the accepted ones through the
 * platform's table.
 */
#include "GameMain/Scripts/Localization/SupportedLanguages.h"

#include "platform/framework/localization/Language.h"

namespace Varnel {

bool IsSupportedLanguage(int id) {
    // The enum has a fixed int base, so casting an unknown id is well defined; 11, for one,
    // matches no case and gives false. A new language needs its case here too.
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
        case SupportedLanguages::Hindi:
            return true;
    }
    return false;
}

// The catalogue's languages are a subset of the platform's, under the same names.
const char* SupportedLanguageName(SupportedLanguages language) {
    int id = static_cast<int>(language);
    return IsSupportedLanguage(id) ? plat::LanguageName(plat::LanguageFromId(id)) : "Unknown";
}

}  // namespace Varnel
