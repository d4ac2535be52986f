/*
 * Settles the start language and what depends on it, then hands over to ProcedureSplash on the
 * first update. The work is done in OnEnter: ChooseLanguage picks an id from the stored setting
 * and the system, InitLanguageSettings passes it to the localization package and module, and
 * InitCurrentVariant reads the module's language back to pick the resource variant. The language
 * must therefore be set before the variant.
 */
#include "GameMain/Scripts/Procedure/ProcedureLaunch.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/BuiltinData/BuiltinDataComponent.h"
#include "GameMain/Scripts/Definition/Constant.h"
#include "GameMain/Scripts/Localization/SupportedLanguages.h"
#include "GameMain/Scripts/Localization/TextCatalogue.h"
#include "GameMain/Scripts/Procedure/ProcedureSplash.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/BaseModule.h"
#include "platform/framework/localization/LocalizationModule.h"
#include "platform/framework/localization/LocalizationPackage.h"
#include "platform/framework/resource/ResourceModule.h"
#include "platform/framework/setting/SettingManager.h"

namespace Varnel {

static plat::TypeRegistration<ProcedureLaunch, plat::ProcedureBase> s_registration("Varnel.ProcedureLaunch");

// A stored id that is not supported gives English but leaves *store false, so the saved value is
// not replaced. With stored 0, the system language, or English if that is unsupported, is returned
// and *store is true.
int ProcedureLaunch::ChooseLanguage(int stored, int systemLanguage, bool* store) {
    *store = false;
    if (stored != 0)
        return IsSupportedLanguage(stored) ? stored : static_cast<int>(SupportedLanguages::English);
    *store = true;
    return IsSupportedLanguage(systemLanguage) ? systemLanguage
                                               : static_cast<int>(SupportedLanguages::English);
}

const char* ProcedureLaunch::VariantFor(int frameworkLanguage) {
    if (frameworkLanguage == static_cast<int>(plat::Language::ChineseSimplified)) return "zh-cn";
    if (frameworkLanguage == static_cast<int>(plat::Language::ChineseTraditional)) return "zh-tw";
    // Other languages, not just English, share this variant.
    return "en-us";
}

void ProcedureLaunch::OnEnter(plat::ProcedureOwner& procedureOwner) {
    plat::ProcedureBase::OnEnter(procedureOwner);
    if (BuiltinDataComponent* builtin = GameEntry::BuiltinData()) builtin->InitBuildInfo();
    if (!TextCatalogue::IsLoaded()) TextCatalogue::Load();
    InitLanguageSettings();
    InitCurrentVariant();
    if (BuiltinDataComponent* builtin = GameEntry::BuiltinData()) builtin->InitDefaultDictionary();
}

void ProcedureLaunch::OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                               float realElapseSeconds) {
    plat::ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    ChangeState<ProcedureSplash>(procedureOwner);
}

void ProcedureLaunch::InitLanguageSettings() {
    plat::SettingManager* setting = GameEntry::Setting();
    // Without a setting manager this is 0, the same as nothing stored, so the system language
    // decides and nothing is saved.
    int stored = setting ? setting->GetInt(Constant::Setting::Language, 0) : 0;
    int system = static_cast<int>(plat::SystemLanguage());
    bool store = false;
    int language = ChooseLanguage(stored, system, &store);
    plat::LocalizationPackage::Instance().SetCurrentLanguage(language);
    // The framework's language follows the player's, so dictionaries and the resource variant agree with it.
    if (plat::LocalizationModule* localization = GameEntry::Localization())
        localization->SetLanguage(plat::LanguageFromId(language));
    const char* name = SupportedLanguageName(static_cast<SupportedLanguages>(language));
    plat::Console::Log("语言{}", name);
    // Only a choice made from the system is written. The next start then finds it stored and no
    // longer follows the system language.
    if (store && setting) {
        setting->SetInt(Constant::Setting::Language, language);
        setting->Save();
    }
    plat::Log::Info("Init language settings complete, current language is '{}'.", name);
}

void ProcedureLaunch::InitCurrentVariant() {
    plat::BaseModule* base = GameEntry::Base();
    // In editor resource mode the variant is left as it is.
    if (base && base->EditorResourceMode()) return;
    plat::LocalizationModule* localization = GameEntry::Localization();
    plat::ResourceModule* resources = GameEntry::Resource();
    if (!localization || !resources) return;
    // LanguageFromId has turned the game's id into the framework's, which is the one VariantFor
    // compares.
    const char* variant = VariantFor(static_cast<int>(localization->GetLanguage()));
    resources->SetCurrentVariant(variant);
    plat::Log::Info("Init current variant complete.current variant :{}.", variant);
}

}  // namespace Varnel
