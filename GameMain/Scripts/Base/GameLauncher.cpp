#include "GameMain/Scripts/Base/GameLauncher.h"

#include "GameMain/Scripts/Base/DevTools.h"
#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/BuiltinData/BuiltinDataComponent.h"
#include "GameMain/Scripts/Data/DataModuleOrder.h"
#include "GameMain/Scripts/Definition/GameLayers.h"
#include "GameMain/Scripts/Localization/JsonLocallizationHelper.h"
#include "GameMain/Scripts/Managers/PublisherSdkObjects.h"
#include "GameMain/Scripts/UI/UIAgreement/UIAgreementForm.h"
#include "GameMain/Scripts/UI/UIUpdateResource/UIUpdateResourceForm.h"
#include "GameMain/Scripts/Utility/AssetUtility.h"
#include "KestrunSDK/bridge/DesktopHost.h"
#include "framework-additions/data/DataComponent.h"
#include "framework-additions/item/ItemComponent.h"
#include "platform/core/AppIdentity.h"
#include "platform/core/CoroutineRunner.h"
#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/TerminationRequest.h"
#include "platform/core/TypeRegistry.h"
#include "platform/engine/AssetSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/datatable/DataTableManager.h"
#include "platform/framework/fsm/FsmManager.h"
#include "platform/framework/fsm/ProcedureBase.h"
#include "platform/framework/fsm/ProcedureManager.h"
#include "platform/framework/localization/LocalizationModule.h"
#include "platform/framework/resource/ResourceAssetSource.h"
#include "platform/framework/resource/ResourceModule.h"
#include "platform/framework/setting/PlayerPrefs.h"

namespace Varnel {

GameLauncher::GameLauncher(LaunchOptions options) : m_options(std::move(options)) {
    plat::AppIdentity::Set(Identity());
}

plat::AppIdentity::Names GameLauncher::Identity() {
    // The folder and the save files' first word are in every player's files: they never change.
    return {"Varnel", "varnel", "VARNELSAVE"};
}

GameLauncher::~GameLauncher() {
    TearDown();
}

const std::vector<std::string>& GameLauncher::ProcedureTypeNames() {
    static const std::vector<std::string> names = {
        "Varnel.ProcedureLaunch",          "Varnel.ProcedureSplash",
        "Varnel.ProcedureInitResources",   "Varnel.ProcedureCheckVersion",
        "Varnel.ProcedureUpdateVersion",   "Varnel.ProcedureCheckResources",
        "Varnel.ProcedureUpdateResources", "Varnel.ProcedurePreload",
        "Varnel.ProcedureLoadingScene",    "Varnel.ProcedureMenu",
        "Varnel.ProcedureLevel",
    };
    return names;
}

int GameLauncher::Run() {
    SetUp();
    int code = m_loop->Run(m_options.frames);
    plat::Log::Info("Stopping after {} frames.", m_loop->Time().frameCount);
    TearDown();
    return code;
}

// A start without content, or without a user folder of its own, would only pile up errors or put the
// player's files somewhere else: it stops here, naming the folder.
void GameLauncher::CheckFolders() {
    std::filesystem::path content = plat::Paths::ContentRoot();
    std::error_code ec;
    if (!std::filesystem::is_directory(content, ec))
        throw plat::FrameworkException(fmt::format("The content folder '{}' is missing.", content.string()));
    std::filesystem::path user = plat::Paths::UserDataDir();
    if (user.empty()) {
        throw plat::FrameworkException(
            fmt::format("The user data folder '{}' can not be used.",
                        m_options.userDir.empty() ? "(default)" : m_options.userDir));
    }
    // Two games on one folder would write over each other's saves.
    std::string error;
    bool inUse = false;
    if (!m_userDirLock.Acquire(user, error, inUse))
        throw plat::FrameworkException(fmt::format("The user data folder '{}': {}.", user.string(), error));
}

void GameLauncher::SetUp() {
    plat::Log::SetLevel(plat::Log::ParseLevel(m_options.logLevel));
    plat::Paths::SetUserDataDir(m_options.userDir);
    if (!m_options.contentDir.empty()) plat::Paths::SetContentRoot(m_options.contentDir);
    CheckFolders();
    plat::PlayerPrefs::Reset();
    // A run starts on a fresh physics space: one left by an earlier run in this process (its clock, its
    // bodies' and contacts' state) would make this run play apart from a run of its own.
    plat::Physics2D::Reset();
    // Until the terms are agreed to, what the start writes into the settings (the language, the SDK's
    // attribution) stays in memory: a player who declines leaves nothing stored.
    std::shared_ptr<plat::SettingStore> settings = plat::PlayerPrefs::Store();
    settings->HoldWrites(!settings->GetBool("Agreement", false));
    GameLayers::Register();
    DevTools::SetEnabled(m_options.devTools);
    plat::Random::SeedGlobal(m_options.seed ? *m_options.seed : plat::Random::ClockSeed());
    plat::Log::Info("Varnel starting ({}), content '{}', user data '{}', seed {}.",
                    m_options.headless ? "headless" : "window", plat::Paths::ContentRoot().string(),
                    plat::Paths::UserDataDir().string(), plat::Random::Global().Seed());

    m_loop = std::make_unique<plat::MainLoop>(m_options.headless ? plat::MainLoop::ClockMode::Virtual
                                                                 : plat::MainLoop::ClockMode::Real);
    m_modules = std::make_unique<plat::ModuleRegistry>();
    m_modules->Attach(*m_loop);
    m_coroutines = std::make_unique<plat::CoroutineRunner>(*m_loop);
    plat::ResourceModule& resources = m_modules->Get<plat::ResourceModule>();
    resources.SetReadOnlyPath(plat::Paths::ContentRoot());
    // Downloaded resources live in a folder of their own, apart from the save and the settings.
    resources.SetReadWritePath(plat::Paths::UserDataDir() / "Resources");
    // Templates, scenes, atlases, fonts and tables are read through the resource module too, so updated
    // resources and its path confinement apply to all of them.
    plat::AssetSource::SetCurrent(std::make_shared<plat::ResourceAssetSource>(resources));
    m_modules->Get<plat::DataTableManager>().SetFileReader(
        [&resources](const std::string& assetName, std::vector<std::uint8_t>& bytes, std::string& error) {
            auto read = resources.ReadFileBytes(assetName, &error);
            if (!read) return false;
            bytes = std::move(*read);
            return true;
        });
    m_modules->Get<plat::LocalizationModule>().SetHelper(std::make_shared<JsonLocallizationHelper>());
    plat::World::Instance().Attach(*m_loop);
    KestrunSDKNS::DesktopHost::Install();
    OnLoopReady(*m_loop);

    m_entry = BuildLauncherScene();
    StartProcedures();
}

plat::GameObject* GameLauncher::BuildLauncherScene() {
    plat::World& world = plat::World::Instance();
    world.SetActiveScene(world.CreateScene("Launcher"));
    plat::GameObject* entry = plat::GameObject::Create("GameFramework");
    auto* builtin = entry->AddComponent<BuiltinDataComponent>();
    builtin->m_BuildInfoTextAsset =
        BuiltinDataComponent::ReadTextAsset("Assets/GameMain/BuiltinData/BuildInfo.json");
    builtin->m_DefaultDictionaryTextAsset =
        BuiltinDataComponent::ReadTextAsset("Assets/GameMain/BuiltinData/DefaultDictionary.json");
    // The two start-up windows are kept as inactive templates under the entry object; the procedures
    // instantiate copies of them.
    plat::GameObject* templates = plat::GameObject::Create("Templates", entry->transform());
    templates->SetActive(false);
    if (plat::GameObject* form = plat::TemplateReader::Instantiate(
            AssetUtility::GetUIFormAsset("UIUpdateResourceForm"), templates->transform()))
        builtin->m_UpdateResourceFormTemplate = form->GetComponent<UIUpdateResourceForm>();
    if (plat::GameObject* form = plat::TemplateReader::Instantiate(
            AssetUtility::GetUIFormAsset("UIAgreementForm"), templates->transform()))
        builtin->m_AgreementFormTemplate = form->GetComponent<UIAgreementForm>();
    entry->AddComponent<ItemComponent>();
    auto* data = entry->AddComponent<::DataComponent>();
    for (const char* name : Data::kDataModuleOrder) data->dataItems.push_back(DataItem{true, name});
    entry->AddComponent<GameEntry>();
    PublisherSdkObjects::Create();
    return entry;
}

void GameLauncher::StartProcedures() {
    // Until the start-up procedures exist the game runs on without any.
    if (!plat::TypeRegistry::Has<plat::ProcedureBase>(EntranceProcedure)) {
        plat::Log::Info("No entrance procedure '{}' registered: running without procedures.",
                        EntranceProcedure);
        return;
    }
    std::vector<std::string> names;
    for (const std::string& name : ProcedureTypeNames()) {
        if (plat::TypeRegistry::Has<plat::ProcedureBase>(name))
            names.push_back(name);
        else
            plat::Log::Warning("Procedure '{}' of the launcher scene is not built yet; left out.", name);
    }
    // A termination signal stops the game as a quit does: the battle left is stored, the profile saved.
    plat::TerminationRequest::Clear();
    plat::TerminationRequest::Install();
    m_loop->AddPhaseHandler(plat::FramePhase::MainThreadQueue, "termination", [this](const plat::FrameTime&) {
        if (!plat::TerminationRequest::Requested() || m_loop->QuitRequested()) return;
        plat::Log::Info("Termination signal: stopping.");
        m_loop->RequestQuit(0);
    });
    auto& procedures = m_modules->Get<plat::ProcedureManager>();
    procedures.Initialize(m_modules->Get<plat::FsmManager>(), names);
    procedures.StartProcedureAtEndOfFrame(*m_loop, EntranceProcedure);
}

void GameLauncher::TearDown() {
    if (!m_loop) return;
    OnStopping();
    // The asset source reads through the resource module, which goes with the modules.
    plat::AssetSource::SetContentRoot(plat::Paths::ContentRoot().string());
    // The current procedure leaves first, while every module it may use (the profile among them) is
    // still up: the level procedure saves the profile when it is left.
    m_modules->Get<plat::ProcedureManager>().Shutdown();
    // Modules next, while the components they may call are still there; then the scene objects.
    m_modules->Shutdown();
    KestrunSDKNS::DesktopHost::Uninstall();
    plat::World::Instance().Reset();
    plat::World::Instance().Detach();
    m_coroutines.reset();
    m_modules.reset();
    m_loop.reset();
    // Only now: a signal during the saves above must not cut them short.
    plat::TerminationRequest::Uninstall();
    m_entry = nullptr;
    m_userDirLock.Release();  // after the settings and the save are written
}

}  // namespace Varnel
