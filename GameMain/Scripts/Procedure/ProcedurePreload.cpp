/*
 * Loads what the game needs before its first scene, then sets up the UI, item and sound groups and
 * goes to ProcedureLoadingScene. OnEnter starts the loads; OnUpdate is a chain of gates passed in
 * order: no failures, files and data modules and caches ready, terms accepted, loading bar full,
 * then Finish. Config and dictionary report through events into m_LoadedFlag, while the data
 * modules and asset caches are polled. Failures from either route gather in m_Failures, and one
 * entry there holds the start for good.
 */
#include "GameMain/Scripts/Procedure/ProcedurePreload.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/BuiltinData/BuiltinDataComponent.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Framework/DataItem.h"
#include "GameMain/Scripts/Data/Framework/DataSound.h"
#include "GameMain/Scripts/Data/Framework/DataUI.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/Constant.h"
#include "GameMain/Scripts/Localization/LocalizationText.h"
#include "GameMain/Scripts/Procedure/ProcedureLoadingScene.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "GameMain/Scripts/UI/UIAgreement/UIAgreementForm.h"
#include "GameMain/Scripts/UI/UIUpdateResource/UIUpdateResourceForm.h"
#include "GameMain/Scripts/Utility/AssetUtility.h"
#include "GameMain/Scripts/Utility/FontLoadManage.h"
#include "GameMain/Scripts/Utility/MaterialLoadManage.h"
#include "GameMain/Scripts/Utility/PrefabLoadManage.h"
#include "GameMain/Scripts/Utility/SpineLoadManage.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "framework-additions/data/DataComponent.h"
#include "framework-additions/item/ItemComponent.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/TypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/config/ConfigManager.h"
#include "platform/framework/config/LoadConfigFailureEventArgs.h"
#include "platform/framework/config/LoadConfigSuccessEventArgs.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/localization/LocalizationEvents.h"
#include "platform/framework/localization/LocalizationModule.h"
#include "platform/framework/setting/SettingManager.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel {

static plat::TypeRegistration<ProcedurePreload, plat::ProcedureBase> s_registration(
    "Varnel.ProcedurePreload");

void ProcedurePreload::WireEvents(bool subscribe) {
    plat::EventPool* events = GameEntry::Event();
    std::pair<int, plat::EventHandler> handlers[] = {
        {plat::LoadConfigSuccessEventArgs::EventId,
         plat::EventHandler::Of(this, &ProcedurePreload::OnLoadConfigSuccess)},
        {plat::LoadConfigFailureEventArgs::EventId,
         plat::EventHandler::Of(this, &ProcedurePreload::OnLoadConfigFailure)},
        {plat::LoadDictionarySuccessEventArgs::EventId,
         plat::EventHandler::Of(this, &ProcedurePreload::OnLoadDictionarySuccess)},
        {plat::LoadDictionaryFailureEventArgs::EventId,
         plat::EventHandler::Of(this, &ProcedurePreload::OnLoadDictionaryFailure)},
    };
    for (auto& [id, handler] : handlers) {
        if (subscribe)
            events->Subscribe(id, handler);
        else if (events->Check(id, handler))
            events->Unsubscribe(id, handler);
    }
}

void ProcedurePreload::OnEnter(plat::ProcedureOwner& procedureOwner) {
    plat::ProcedureBase::OnEnter(procedureOwner);
    // What a former visit left is cleared, since one remaining failure would stop this one in its
    // first update.
    duration = 0;
    m_Failures.clear();
    m_FailureShown = false;
    m_LoadedFlag.clear();
    UIUpdateResourceForm::InstantiateFromBuiltin(m_UpdateResourceForm);
    if (UIUpdateResourceForm* form = m_UpdateResourceForm.get()) form->SetProgress(0);
    // Subscribed before PreloadResources, so a read that ends at once is still heard.
    WireEvents(true);

    datas.clear();
    // The leading :: picks the global framework types; inside this namespace plain Data is the
    // namespace of the game's data modules.
    if (::DataComponent* data = GameEntry::Data()) {
        for (::Data* module : data->GetAllData()) {
            auto* base = dynamic_cast<Data::DataBase*>(module);
            // OnUpdate and CheckFailures need IsPreloadReady and PreloadFailures from each module,
            // so one of another type stops the start with an exception.
            if (!base)
                throw plat::FrameworkException(std::string("Data ") + typeid(*module).name() +
                                               " is not derive form DataBase");
            datas.push_back(base);
        }
    }
    PreloadResources();
}

void ProcedurePreload::PreloadResources() {
    std::string config = AssetUtility::GetConfigAsset("DefaultConfig", false);
    // The entry is made before the read begins. Set afterwards, it could turn a success already
    // reported back to false, and OnUpdate would wait forever.
    m_LoadedFlag[config] = false;
    GameEntry::Config()->ReadData(config, this, Constant::AssetPriority::ConfigAsset);

    std::string dictionary = AssetUtility::GetDictionaryAsset("Default", false);
    m_LoadedFlag[dictionary] = false;
    GameEntry::Localization()->ReadData(dictionary, this, Constant::AssetPriority::DictionaryAsset);

    if (::DataComponent* data = GameEntry::Data()) data->PreLoadAllData();

    SpriteLoadManage::LoadDefaultAtlas();
    MaterialLoadManage::LoadDefaultMaterial();
    SpineLoadManage::LoadDefaultSKData();
    PrefabLoadManage::LoadDefaultPrefab();
    FontLoadManage::LoadDefaultFontAndMaterial();
    LocalizationText::SetLocalFontMap();
}

// Runs each frame, and a cache can report the same path again, so a path is added only if it is
// new. The result stays true after the first failure, because m_Failures is emptied only in
// OnEnter.
bool ProcedurePreload::CheckFailures() {
    for (AssetLoadCacheBase* cache : std::initializer_list<AssetLoadCacheBase*>{
             &SpriteLoadManage::Cache(), &MaterialLoadManage::Cache(), &SpineLoadManage::Cache(),
             &PrefabLoadManage::Cache(), &FontLoadManage::Fonts(), &FontLoadManage::Materials()})
        for (const std::string& path : cache->Failures())
            if (std::find(m_Failures.begin(), m_Failures.end(), path) == m_Failures.end())
                m_Failures.push_back(path);
    for (Data::DataBase* module : datas)
        for (const std::string& path : module->PreloadFailures())
            if (std::find(m_Failures.begin(), m_Failures.end(), path) == m_Failures.end())
                m_Failures.push_back(path);
    if (m_Failures.empty()) return false;
    // The message appears once, with the paths known in this frame: two failures "a" and "b" read
    // "a, b".
    if (!m_FailureShown) {
        m_FailureShown = true;
        std::string list;
        for (const std::string& f : m_Failures) list += (list.empty() ? "" : ", ") + f;
        plat::Log::Error("The game can not start: these assets failed to load: {}", list);
        UIUpdateResourceForm::ShowStartFailure(m_UpdateResourceForm.get(), "Can not load: " + list);
    }
    return true;
}

void ProcedurePreload::OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                                float realElapseSeconds) {
    plat::ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    // Tested first: a failed asset may never become ready, and the waits below would then hide the
    // failure.
    if (CheckFailures()) return;
    for (const auto& [path, loaded] : m_LoadedFlag)
        if (!loaded) return;
    for (Data::DataBase* module : datas)
        if (!module->IsPreloadReady()) return;
    if (!SpriteLoadManage::IsPreloadReady() || !MaterialLoadManage::IsPreloadReady() ||
        !SpineLoadManage::IsPreloadReady() || !PrefabLoadManage::IsPreloadReady() ||
        !FontLoadManage::IsPreloadReady())
        return;

    plat::SettingManager* setting = GameEntry::Setting();
    // This procedure only reads the setting and waits until it is turned true elsewhere. Without a
    // saved value the answer is false and the window is shown.
    if (!setting->GetBool("Agreement", false)) {
        if (!m_UIAgreementForm.get()) ShowAgreement();
        return;
    }
    // Reached once the terms are accepted; in later frames the handle is empty and this is
    // skipped.
    if (UIAgreementForm* agreement = m_UIAgreementForm.get()) {
        plat::Object::Destroy(agreement->gameObject());
        m_UIAgreementForm.Reset();
    }
    // Time starts counting only when all is ready, so the bar shows elapsed time and not loading
    // progress. If LoadingSeconds were 2, a duration of 0.5 would give 0.25. The frame that fills
    // the bar still returns, and Finish runs on the next one.
    if (duration < LoadingSeconds) {
        duration += elapseSeconds;
        if (UIUpdateResourceForm* form = m_UpdateResourceForm.get())
            form->SetProgress(duration / LoadingSeconds);
        return;
    }
    Finish(procedureOwner);
}

// Without its window the agreement can never be accepted: that is a start that can not go on, not a wait.
void ProcedurePreload::ShowAgreement() {
    BuiltinDataComponent* builtin = GameEntry::BuiltinData();
    // A missing template leaves made null; a template whose object lacks UIAgreementForm leaves
    // made set but form null, hence the Destroy below.
    plat::GameObject* made =
        builtin && builtin->AgreementFormTemplate()
            ? plat::GameObject::Instantiate(builtin->AgreementFormTemplate()->gameObject())
            : nullptr;
    UIAgreementForm* form = made ? made->GetComponent<UIAgreementForm>() : nullptr;
    if (!form) {
        if (made) plat::Object::Destroy(made);
        // OnUpdate calls this again each frame while the handle is empty, so the flag, shared with
        // CheckFailures, keeps the message to one.
        if (m_FailureShown) return;
        m_FailureShown = true;
        const std::string asset = AssetUtility::GetUIFormAsset("UIAgreementForm");
        plat::Log::Error("The game can not start: the terms agreement window '{}' is missing or broken.",
                         asset);
        UIUpdateResourceForm::ShowStartFailure(m_UpdateResourceForm.get(), "Can not load: " + asset);
        return;
    }
    made->SetActive(true);
    m_UIAgreementForm.Reset(form);
    plat::Log::Info("Showing the terms agreement.");
}

void ProcedurePreload::Finish(plat::ProcedureOwner& procedureOwner) {
    ::DataComponent* data = GameEntry::Data();
    // The preloads are done by now. The modules have to be loaded before their group lists are
    // read below.
    data->LoadAllData();

    if (auto* dataUI = data->GetData<Data::DataUI>()) {
        // The game's group helper applies the group depth to the forms' canvases.
        GameEntry::UI()->SetUIGroupHelperTypeName("Varnel.UGuiGroupHelper");
        for (const auto& group : dataUI->GetAllUIGroupData())
            GameEntry::UI()->AddUIGroup(group->Name(), group->Depth());
    }

    if (auto* dataItem = data->GetData<Data::DataItem>()) {
        for (const auto& group : dataItem->GetAllItemGroupData()) {
            const auto& pool = group->PoolParamData();
            if (!pool) continue;  // the data module has logged the missing pool parameters
            GameEntry::Item()->AddItemGroup(group->Name(), pool->InstanceAutoReleaseInterval(),
                                            pool->InstanceCapacity(), pool->InstanceExpireTime(),
                                            pool->InstancePriority());
        }
    }

    if (auto* dataSound = data->GetData<Data::DataSound>()) {
        plat::SoundModule* sound = GameEntry::Sound();
        for (const auto& group : dataSound->GetAllSoundGroupData()) {
            // The group is added first because the calls after it find it by name.
            sound->AddSoundGroup(group->Name(), group->AvoidBeingReplacedBySamePriority(), group->Mute(),
                                 group->Volume(), group->SoundAgentCount());
            float volume =
                GameEntry::Setting()->GetFloat(Constant::Setting::SoundGroupVolumeKey(group->Name()), 1.0f);
            SoundExtension::SetVolume(*sound, group->Name(), volume);
            // A mute flag the player set in an earlier run wins over the group's default.
            const std::string mutedKey = Constant::Setting::SoundGroupMutedKey(group->Name());
            plat::SoundGroup* added = sound->GetSoundGroup(group->Name());
            // HasSetting matters because GetBool would answer false for a missing key, and a group
            // muted by its data row would be unmuted. With the key absent, the row's Mute stands.
            if (added && GameEntry::Setting()->HasSetting(mutedKey))
                added->SetMute(GameEntry::Setting()->GetBool(mutedKey, false));
        }
    }

    Data::DataPlayer* player = data->GetData<Data::DataPlayer>();
    if (player) {
        player->UpdateUserActualVisitTimeStamp();
        player->InitWorkshop();
    }
    // ProcedureLoadingScene reads this id on entry, so it must be set before the change.
    procedureOwner.SetData(Constant::ProcedureData::NextSceneId, 2);
    ChangeState<ProcedureLoadingScene>(procedureOwner);
    // Runs after the change of state has been made, so it uses the local pointer and no members.
    if (player) player->InitUnitUpgrade();
}

void ProcedurePreload::OnLeave(plat::ProcedureOwner& procedureOwner, bool isShutdown) {
    // Covers leaving while the terms are still open, as at shutdown; in the normal course OnUpdate
    // has already removed the window.
    if (UIAgreementForm* agreement = m_UIAgreementForm.get()) plat::Object::Destroy(agreement->gameObject());
    m_UIAgreementForm.Reset();
    WireEvents(false);
    // The loading window stays up through the scene change; the level procedure destroys it.
    plat::ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedurePreload::OnLoadConfigSuccess(void*, plat::GameEventArgs& e) {
    auto& ne = static_cast<plat::LoadConfigSuccessEventArgs&>(e);
    // Other readers' config events can arrive here as well; the user data given to ReadData marks
    // the ones from this procedure.
    if (ne.UserData != this) return;
    m_LoadedFlag[ne.ConfigAssetName] = true;
    plat::Log::Info("Load config '{}' OK.", ne.ConfigAssetName);
}

void ProcedurePreload::OnLoadConfigFailure(void*, plat::GameEventArgs& e) {
    auto& ne = static_cast<plat::LoadConfigFailureEventArgs&>(e);
    if (ne.UserData != this) return;
    plat::Log::Error("Can not load config '{}' from '{}' with error message '{}'.", ne.ConfigAssetName,
                     ne.ConfigAssetName, ne.ErrorMessage);
    // The m_LoadedFlag entry stays false. The next OnUpdate finds m_Failures filled and reports
    // the path.
    m_Failures.push_back(ne.ConfigAssetName);
}

void ProcedurePreload::OnLoadDictionarySuccess(void*, plat::GameEventArgs& e) {
    auto& ne = static_cast<plat::LoadDictionarySuccessEventArgs&>(e);
    if (ne.UserData != this) return;
    // The name must equal the key set in PreloadResources: a different one would add a new entry
    // and leave the awaited one false.
    m_LoadedFlag[ne.DictionaryAssetName] = true;
    plat::Log::Info("Load dictionary '{}' OK.", ne.DictionaryAssetName);
}

void ProcedurePreload::OnLoadDictionaryFailure(void*, plat::GameEventArgs& e) {
    auto& ne = static_cast<plat::LoadDictionaryFailureEventArgs&>(e);
    if (ne.UserData != this) return;
    plat::Log::Error("Can not load dictionary '{}' from '{}' with error message '{}'.",
                     ne.DictionaryAssetName, ne.DictionaryAssetName, ne.ErrorMessage);
    // Reported through CheckFailures like a failed config, so both can appear in one message.
    m_Failures.push_back(ne.DictionaryAssetName);
}

}  // namespace Varnel
