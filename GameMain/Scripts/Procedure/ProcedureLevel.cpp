/*
 * Runs the game scene around one LevelControl. OnEnter creates it and subscribes the event
 * handlers, OnUpdate passes it the frames, and OnLeave unsubscribes, shuts it down and returns it
 * to the reference pool. The handlers turn events into calls on the controller or the player's
 * data; a scene change is only noted by its handler and carried out by the next OnUpdate. A null
 * levelControl means that entry failed or the procedure is not active, and the handlers that use
 * it check for that.
 */
#include "GameMain/Scripts/Procedure/ProcedureLevel.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/Constant.h"
#include "GameMain/Scripts/Event/AddExtraBallsEventArgs.h"
#include "GameMain/Scripts/Event/BattleUnitUpgradeEventArgs.h"
#include "GameMain/Scripts/Event/ChangeBattleStateEventArgs.h"
#include "GameMain/Scripts/Event/ChangeSceneEventArgs.h"
#include "GameMain/Scripts/Event/LevelSpeedUpEventArgs.h"
#include "GameMain/Scripts/Event/LoadBallLevelEventArgs.h"
#include "GameMain/Scripts/Event/LoadLevelEventArgs.h"
#include "GameMain/Scripts/Event/OpenMainFormSuccessEventArgs.h"
#include "GameMain/Scripts/Event/PauseSettleLevelEventArgs.h"
#include "GameMain/Scripts/Event/SendTroopEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "GameMain/Scripts/Level/LevelManager.h"
#include "GameMain/Scripts/Procedure/ProcedureLoadingScene.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "GameMain/Scripts/UI/UIUpdateResource/UIUpdateResourceForm.h"
#include "platform/core/Log.h"
#include "platform/core/ReferencePool.h"
#include "platform/core/TypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/sound/SoundModule.h"

namespace Varnel {

// ProcedureLoadingScene finds this procedure by "Varnel." plus the name in the scene's row, so a
// change to this string has to be matched in the Scene table.
static plat::TypeRegistration<ProcedureLevel, plat::ProcedureBase> s_registration("Varnel.ProcedureLevel");

namespace {

Data::DataPlayer* Player() {
    return FindData<Data::DataPlayer>();
}

}  // namespace

void ProcedureLevel::WireEvents(bool subscribe) {
    plat::EventPool* events = GameEntry::Event();
    if (!events) return;
    // One table serves both directions, so the two lists cannot drift apart. The handlers are
    // built anew on each call and must match the subscribed ones by object and method.
    std::pair<int, plat::EventHandler> handlers[] = {
        {ChangeSceneEventArgs::EventId, plat::EventHandler::Of(this, &ProcedureLevel::OnChangeScene)},
        {ChangeBattleStateEventArgs::EventId,
         plat::EventHandler::Of(this, &ProcedureLevel::OnChangeBattleState)},
        {SendTroopEventArgs::EventId, plat::EventHandler::Of(this, &ProcedureLevel::OnSendTroop)},
        {BattleUnitUpgradeEventArgs::EventId,
         plat::EventHandler::Of(this, &ProcedureLevel::OnBattlingEffectChange)},
        {LoadLevelEventArgs::EventId, plat::EventHandler::Of(this, &ProcedureLevel::OnLoadLevel)},
        {LevelSpeedUpEventArgs::EventId, plat::EventHandler::Of(this, &ProcedureLevel::OnSpeedUp)},
        {PauseSettleLevelEventArgs::EventId,
         plat::EventHandler::Of(this, &ProcedureLevel::OnPauseSettleLevel)},
        {OpenMainFormSuccessEventArgs::EventId,
         plat::EventHandler::Of(this, &ProcedureLevel::OnMainFormOpenSuccess)},
        {LoadBallLevelEventArgs::EventId, plat::EventHandler::Of(this, &ProcedureLevel::OnLoadBallLevel)},
        {AddExtraBallsEventArgs::EventId, plat::EventHandler::Of(this, &ProcedureLevel::OnAddExtraBalls)},
    };
    for (auto& [id, handler] : handlers) {
        if (subscribe)
            events->Subscribe(id, handler);
        else if (events->Check(id, handler))
            events->Unsubscribe(id, handler);
    }
}

void ProcedureLevel::OnEnter(plat::ProcedureOwner& owner) {
    plat::ProcedureBase::OnEnter(owner);
    procedureOwner = &owner;
    changeScene = false;
    plat::GameObject* levelManager = plat::GameObject::Find("LevelManager");
    // Without a LevelManager nothing is created or subscribed; OnUpdate then has no battle to run
    // and OnLeave skips the controller's teardown.
    if (!levelManager || !levelManager->GetComponent<LevelManager>()) {
        plat::Log::Error("Can not find LevelPathManager instance in scene");
        return;
    }
    levelControl = LevelControl::Create(levelManager, plat::GameObject::Find("GameCamera"));
    // Subscribed before the controller's OnEnter, so events that entry raises reach the handlers,
    // which by now have a controller to call.
    WireEvents(true);
    levelControl->OnEnter();
}

void ProcedureLevel::OnUpdate(plat::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
    plat::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    // Checked before the battle update, so the controller gets no further frame once a change is
    // asked for.
    if (changeScene) {
        ChangeState<ProcedureLoadingScene>(owner);
        return;
    }
    if (levelControl) levelControl->Update(elapseSeconds, realElapseSeconds);
}

void ProcedureLevel::OnLeave(plat::ProcedureOwner& owner, bool isShutdown) {
    // The profile is saved before the controller is torn down, and also when entry failed.
    if (Data::DataPlayer* player = Player()) player->SaveData();
    if (levelControl) {
        // Handlers go first, so events raised during Quick or OnLeave do not call back into a
        // controller that is closing.
        WireEvents(false);
        levelControl->Quick();
        levelControl->OnLeave();
    }
    if (plat::SoundModule* sound = GameEntry::Sound()) SoundExtension::StopMusic(*sound);
    if (levelControl) {
        // Released only after its last use here; the pointer is cleared because the pool may hand
        // the object out again.
        plat::ReferencePool::Release(levelControl);
        levelControl = nullptr;
    }
    procedureOwner = nullptr;
    plat::ProcedureBase::OnLeave(owner, isShutdown);
}

void ProcedureLevel::OnChangeScene(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<ChangeSceneEventArgs*>(&e);
    if (!ne || !procedureOwner) return;
    // Two events before the next update leave the later scene id: 3 and then 5 loads 5.
    changeScene = true;
    procedureOwner->SetData(Constant::ProcedureData::NextSceneId, ne->SceneId);
}

void ProcedureLevel::OnChangeBattleState(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<ChangeBattleStateEventArgs*>(&e);
    if (ne && levelControl) levelControl->ChangeBattleState(ne->TargetState);
}

void ProcedureLevel::OnSendTroop(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<SendTroopEventArgs*>(&e);
    if (!ne || !levelControl) return;
    // IsEnemy is tested first, so an event with both flags set creates an enemy and revives
    // nobody.
    if (ne->IsEnemy)
        levelControl->CreateEnemyUnit(ne->UnitId, 1, nullptr);
    else if (ne->IsRevive)
        levelControl->RevivePlayer(ne->UnitId);
    else
        levelControl->CreatePlayerUnit(ne->UnitId);
}

void ProcedureLevel::OnBattlingEffectChange(void*, plat::GameEventArgs&) {}

void ProcedureLevel::OnLoadLevel(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<LoadLevelEventArgs*>(&e);
    Data::DataPlayer* player = Player();
    if (!ne || !levelControl || !player || !player->userData) return;
    Data::UserData& profile = *player->userData;
    // The continue branch needs isInBattle true with both IsResetGame and isTryHero false. A
    // profile in battle whose event asks for a reset therefore starts the level anew.
    if (!profile.isInBattle || ne->IsResetGame || profile.isTryHero) {
        levelControl->SetLevelInfo(ne->Chapter, ne->WaveId, ne->LevelId);
    } else {
        levelControl->SetContinueLevelInfo(ne->Chapter, ne->WaveId, ne->LevelId);
        // Cleared once used, so the next load takes the other branch unless the flag has been set
        // again.
        profile.isInBattle = false;
        plat::Log::Info("SetContinueLevelInfo");
    }
    levelControl->ChangeBattleState(BattleState::Battling);
}

void ProcedureLevel::OnSpeedUp(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<LevelSpeedUpEventArgs*>(&e);
    if (ne && levelControl) levelControl->SetBattleSpeedUp(static_cast<int>(ne->SpeedUpMulti));
}

void ProcedureLevel::OnPauseSettleLevel(void*, plat::GameEventArgs& e) {
    if (dynamic_cast<PauseSettleLevelEventArgs*>(&e) && levelControl) levelControl->PauseSettleLevel();
}

void ProcedureLevel::OnLoadBallLevel(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<LoadBallLevelEventArgs*>(&e);
    if (ne && levelControl) levelControl->EnterBallLevel(ne->BallLevelId, 15, false, 0);
}

void ProcedureLevel::OnAddExtraBalls(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<AddExtraBallsEventArgs*>(&e);
    Data::DataPlayer* player = Player();
    // Needs the player data but not the controller; zero is dropped here.
    if (ne && player && ne->ExtraBallsNum != 0) player->AddBall(BIorF(ne->ExtraBallsNum));
}

void ProcedureLevel::OnMainFormOpenSuccess(void*, plat::GameEventArgs& e) {
    if (!dynamic_cast<OpenMainFormSuccessEventArgs*>(&e)) return;
    // The start-up leaves its loading window up until the main screen stands.
    for (const auto& scene : plat::World::Instance().scenes()) {
        for (plat::GameObject* root : scene->GetRootGameObjects()) {
            if (auto* form = root->GetComponentInChildren<UIUpdateResourceForm>()) {
                // The form's own object goes, which may lie below the root. The search ends here,
                // so at most one window is destroyed per event.
                plat::Object::Destroy(form->gameObject());
                return;
            }
        }
    }
}

}  // namespace Varnel
