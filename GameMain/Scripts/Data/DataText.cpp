/*
 * Resolves the text of a table cell from two sources, the localization package and the
 * localization module's dictionary. A number is looked up directly in the package, while a name
 * the package lacks is tried in the dictionary first.
 */
#include "GameMain/Scripts/Data/DataText.h"

#include "GameMain/Scripts/Data/CellText.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/localization/LocalizationModule.h"
#include "platform/framework/localization/LocalizationPackage.h"

namespace Varnel::Data {

std::string DataText::Localized(std::string_view wordId) {
    auto& package = plat::LocalizationPackage::Instance();
    int id = 0;
    if (CellText::TryParseInt(wordId, id)) return package.GetText(id);
    // A name the package knows wins over an equal dictionary key. If the dictionary lacks it too,
    // the package still gives the answer.
    if (!package.HasTextName(wordId)) {
        auto* registry = plat::ModuleRegistry::Current();
        auto* localization = registry ? registry->Find<plat::LocalizationModule>() : nullptr;
        const std::string key(wordId);
        if (localization && localization->HasRawString(key)) return localization->GetRawString(key);
    }
    return package.GetText(wordId);
}

std::string DataText::Dictionary(std::string_view key) {
    auto* registry = plat::ModuleRegistry::Current();
    auto* localization = registry ? registry->Find<plat::LocalizationModule>() : nullptr;
    return localization ? localization->GetString(std::string(key)) : std::string(key);
}

}  // namespace Varnel::Data
