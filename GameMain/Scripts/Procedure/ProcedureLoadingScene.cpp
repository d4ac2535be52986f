/*
 * Carries out a scene change in two stages. OnEnter clears the old scenes and UI forms, looks up
 * the scene row for the id left in the procedure data and starts the load. OnLoadSceneSuccess sets
 * loadSceneCompleted, and OnUpdate then enters the procedure named in that row. The load carries
 * this object as user data, by which the handlers tell their own load from others. After a failure
 * the procedure shows a message and stays where it is, since none of its own later steps leads
 * out.
 */
#include "GameMain/Scripts/Procedure/ProcedureLoadingScene.h"

#include <filesystem>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Framework/DataScene.h"
#include "GameMain/Scripts/Definition/Constant.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/UIUpdateResource/UIUpdateResourceForm.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/scene/SceneEvents.h"
#include "platform/framework/scene/SceneModule.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel {

static plat::TypeRegistration<ProcedureLoadingScene, plat::ProcedureBase> s_registration(
    "Varnel.ProcedureLoadingScene");

void ProcedureLoadingScene::WireEvents(bool subscribe) {
    plat::EventPool* events = GameEntry::Event();
    std::pair<int, plat::EventHandler> handlers[] = {
        {plat::LoadSceneSuccessEventArgs::EventId,
         plat::EventHandler::Of(this, &ProcedureLoadingScene::OnLoadSceneSuccess)},
        {plat::LoadSceneFailureEventArgs::EventId,
         plat::EventHandler::Of(this, &ProcedureLoadingScene::OnLoadSceneFailure)},
        {plat::LoadSceneUpdateEventArgs::EventId,
         plat::EventHandler::Of(this, &ProcedureLoadingScene::OnLoadSceneUpdate)},
        {plat::LoadSceneDependencyAssetEventArgs::EventId,
         plat::EventHandler::Of(this, &ProcedureLoadingScene::OnLoadSceneDependencyAsset)},
    };
    for (auto& [id, handler] : handlers) {
        if (subscribe)
            events->Subscribe(id, handler);
        else if (events->Check(id, handler))
            events->Unsubscribe(id, handler);
    }
}

void ProcedureLoadingScene::OnEnter(plat::ProcedureOwner& procedureOwner) {
    plat::ProcedureBase::OnEnter(procedureOwner);
    // Reset because the object keeps its fields between visits: a loadSceneCompleted left true
    // would let OnUpdate leave before the new scene is loaded.
    loadingSceneId = -1;
    loadSceneCompleted = false;
    m_ProcedureMissing = false;
    // Subscribed before LoadScene, so a result that comes at once is not missed.
    WireEvents(true);
    plat::SceneModule* scenes = GameEntry::Scene();
    for (const std::string& name : scenes->GetLoadedSceneAssetNames()) scenes->UnloadScene(name);
    UIExtension::CloseDownloadForm(*GameEntry::UI());
    GameEntry::UI()->CloseAllLoadedUIForms();

    // The procedure before this one must have set this id; ProcedurePreload, for one, sets 2.
    loadingSceneId = procedureOwner.GetData(Constant::ProcedureData::NextSceneId);
    auto* dataScene = GameEntry::Data() ? GameEntry::Data()->GetData<Data::DataScene>() : nullptr;
    sceneData = dataScene ? dataScene->GetSceneData(loadingSceneId) : nullptr;
    // With no row no load is started, so loadSceneCompleted stays false and OnUpdate does nothing.
    if (!sceneData) {
        plat::Log::Warning("Can not can scene data id :'{}' (the Scene table has no such row).",
                           loadingSceneId);
        UIUpdateResourceForm::ShowStartFailure(UIUpdateResourceForm::Shown(),
                                               "Can not find scene " + std::to_string(loadingSceneId));
        return;
    }
    scenes->LoadScene(sceneData->AssetPath(), 0, this);
}

void ProcedureLoadingScene::OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                                     float realElapseSeconds) {
    plat::ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    if (!loadSceneCompleted || !sceneData || m_ProcedureMissing) return;
    // A row with "ProcedureLevel" gives "Varnel.ProcedureLevel", the name that procedure registers
    // under.
    std::string typeName = plat::NetFormat("Varnel.{0}", sceneData->Procedure());
    bool known = plat::TypeRegistry::Has<plat::ProcedureBase>(typeName);
    // A registered type need not belong to this machine, so there are two tests: the registry
    // answers the first, and an exception from ChangeState the second.
    if (known) {
        try {
            procedureOwner.ChangeState(typeName);
            // Returns at once, as this procedure is no longer the current one.
            return;
        } catch (const plat::FrameworkException&) {
            known = false;  // registered, but not a procedure of this machine
        }
    }
    // The procedures are all known from the start: one that is missing now never comes, and the start
    // fails as any other content failure does.
    m_ProcedureMissing = true;
    // m_ProcedureMissing now stops OnUpdate at its first test, so this is logged once and not on
    // each frame.
    plat::Log::Error(
        "Can not change state,scene procedure '{}' error, from scene '{}.{}': row {} of the Scene table "
        "names no procedure of this game.",
        sceneData->Procedure(), sceneData->Id(), sceneData->AssetPath(), sceneData->Id());
    UIUpdateResourceForm::ShowStartFailure(
        UIUpdateResourceForm::Shown(),
        "Scene " + std::to_string(sceneData->Id()) + " names no procedure '" + sceneData->Procedure() + "'");
}

void ProcedureLoadingScene::OnLeave(plat::ProcedureOwner& procedureOwner, bool isShutdown) {
    // The id reads -1 while no change is running; loadSceneCompleted keeps its value until the
    // next OnEnter.
    loadingSceneId = -1;
    WireEvents(false);
    plat::ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureLoadingScene::OnLoadSceneSuccess(void*, plat::GameEventArgs& e) {
    auto& ne = static_cast<plat::LoadSceneSuccessEventArgs&>(e);
    // Loads started elsewhere raise the same event; without this test, one of them could mark the
    // scene ready too soon.
    if (ne.UserData != this) return;
    loadSceneCompleted = true;
    plat::Log::Info("Load scene '{}' OK.", ne.SceneAssetName);
}

void ProcedureLoadingScene::OnLoadSceneFailure(void*, plat::GameEventArgs& e) {
    auto& ne = static_cast<plat::LoadSceneFailureEventArgs&>(e);
    if (ne.UserData != this) return;
    // loadSceneCompleted stays false, so OnUpdate does not move on.
    plat::Log::Error("Load scene '{}' failure, error message '{}'.", ne.SceneAssetName, ne.ErrorMessage);
    // The window has room for a line: the scene's file name; the whole error is in the log.
    UIUpdateResourceForm::ShowStartFailure(
        UIUpdateResourceForm::Shown(),
        "Can not load the scene " + std::filesystem::path(ne.SceneAssetName).filename().string());
}

void ProcedureLoadingScene::OnLoadSceneUpdate(void*, plat::GameEventArgs& e) {
    auto& ne = static_cast<plat::LoadSceneUpdateEventArgs&>(e);
    if (ne.UserData != this) return;
    // Progress is a fraction: 0.4567 is logged as 45.67%.
    plat::Log::Info("Load scene '{}' update, progress '{:.2f}%'.", ne.SceneAssetName, ne.Progress * 100.0f);
}

void ProcedureLoadingScene::OnLoadSceneDependencyAsset(void*, plat::GameEventArgs& e) {
    auto& ne = static_cast<plat::LoadSceneDependencyAssetEventArgs&>(e);
    if (ne.UserData != this) return;
    plat::Log::Info("Load scene '{}' dependency asset '{}', count '{}/{}'.", ne.SceneAssetName,
                    ne.DependencyAssetName, ne.LoadedCount, ne.TotalCount);
}

}  // namespace Varnel
