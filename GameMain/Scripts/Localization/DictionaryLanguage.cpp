/*
 * Swaps the dictionary while the game runs. The new file is read before the held strings are
 * dropped, so an unreadable file costs nothing but a step back to the former language. Past that
 * point there is no way back: the strings are replaced and the labels refreshed, whatever the
 * parse answers.
 */
#include "GameMain/Scripts/Localization/DictionaryLanguage.h"

#include <string>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/BuiltinData/BuiltinDataComponent.h"
#include "GameMain/Scripts/UI/Widgets/LocalizeText.h"
#include "GameMain/Scripts/Utility/AssetUtility.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "platform/framework/localization/Language.h"
#include "platform/framework/localization/LocalizationModule.h"
#include "platform/framework/resource/ResourceModule.h"

namespace Varnel {

bool DictionaryLanguage::Follow(int language) {
    plat::LocalizationModule* localization = GameEntry::Localization();
    plat::ResourceModule* resources = GameEntry::Resource();
    if (!localization || !resources) return false;
    const plat::Language before = localization->GetLanguage();
    const plat::Language next = plat::LanguageFromId(language);
    if (next == before) return true;
    // Must precede the parse, since JsonLocallizationHelper picks its records by the module's
    // current language name.
    localization->SetLanguage(next);
    const std::string asset = AssetUtility::GetDictionaryAsset("Default", false);
    auto bytes = resources->ReadFileBytes(asset, nullptr);
    if (!bytes) {
        plat::Log::Error("The dictionary '{}' can not be read; the labels stay in {}.", asset,
                         plat::LanguageName(before));
        // The old strings are still held here, so restoring the language makes the two agree
        // again.
        localization->SetLanguage(before);
        return false;
    }
    localization->RemoveAllRawStrings();
    if (BuiltinDataComponent* builtin = GameEntry::BuiltinData()) builtin->InitDefaultDictionary();
    const bool parsed = localization->ParseData(std::string(bytes->begin(), bytes->end()));
    if (!parsed) plat::Log::Error("The dictionary '{}' is not valid; some labels have no text.", asset);
    // Every shown label: the screens' and those in the world (a ball board's fences).
    for (const auto& scene : plat::World::Instance().scenes()) {
        if (!scene) continue;
        for (plat::GameObject* root : scene->GetRootGameObjects())
            for (LocalizeText* label : root->GetComponentsInChildren<LocalizeText>(false)) label->Relabel();
    }
    // On false the new language stays set, and entries added before the parser stopped remain in
    // use.
    return parsed;
}

}  // namespace Varnel
