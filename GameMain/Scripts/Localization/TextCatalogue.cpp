/*
 * Fills the localization package in three steps: languages with the fallback, names of the text
 * ids, then the texts. The texts come through a reader callback that the package calls with a
 * path.
 */
#include "GameMain/Scripts/Localization/TextCatalogue.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Definition/WordIDs.h"
#include "GameMain/Scripts/Localization/SupportedLanguages.h"
#include "platform/framework/localization/LocalizationPackage.h"
#include "platform/framework/resource/ResourceModule.h"

namespace Varnel {

void TextCatalogue::Load() {
    using L = SupportedLanguages;
    std::vector<std::pair<int, std::string>> languages;
    // The settings' arrows step through this list, in the order of the language ids, wrapping at both ends.
    for (L language : {L::Arabic, L::English, L::French, L::Indonesian, L::Portuguese, L::Spanish,
                       L::Vietnamese, L::ChineseSimplified, L::ChineseTraditional, L::Hindi})
        languages.emplace_back(static_cast<int>(language), SupportedLanguageName(language));
    plat::LocalizationPackage& package = plat::LocalizationPackage::Instance();
    package.Configure(std::move(languages), static_cast<int>(L::English));
    std::vector<std::pair<int, std::string>> names;
    // Ids without a name are skipped, and the others keep their own number beside the name. The
    // last id tried is 647, so a higher WordIDs value needs a larger bound.
    for (int id = 0; id < 648; ++id)
        if (const char* name = WordIDsName(static_cast<WordIDs>(id))) names.emplace_back(id, name);
    package.SetTextNames(std::move(names));
    plat::ResourceModule* resources = GameEntry::Resource();
    package.Load([resources](const std::string& path) -> std::optional<std::string> {
        // No resource module and an unreadable file look the same to the package: no content.
        if (!resources) return std::nullopt;
        auto bytes = resources->ReadFileBytes(path, nullptr);
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    });
    // Says that Load has run, not that each file was found.
    s_loaded = true;
}

}  // namespace Varnel
