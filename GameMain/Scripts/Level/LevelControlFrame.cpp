/*
 * Runs the controller itself: entering and leaving, the per-frame update, battle state changes,
 * pause and speed, and storing what is needed to continue a battle. OnEnter opens the standing
 * screens, subscribes to events and offers an unfinished battle; OnLeave unsubscribes and stores
 * the running one. ChangeBattleState is the hub that announces each change and, on Stop, clears
 * the field through ResetLevel. Delayed work is tied to the battle serial by Guard, so it does
 * nothing once another battle is current.
 */
#include "GameMain/Scripts/Level/LevelControl.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Camera/CameraControl.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Event/BallLevelBeginEventArgs.h"
#include "GameMain/Scripts/Event/BattleSkillEffectEventArgs.h"
#include "GameMain/Scripts/Event/BattleStateChangedEventArgs.h"
#include "GameMain/Scripts/Event/BattleUnitMoveEventArgs.h"
#include "GameMain/Scripts/Event/BeginBattleTurnEventArgs.h"
#include "GameMain/Scripts/Event/ClearBattleResourcesEventArgs.h"
#include "GameMain/Scripts/Event/PlayerLeaveGameEventArgs.h"
#include "GameMain/Scripts/Extension/EntityLoader.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Level/BallLevelPhase.h"
#include "GameMain/Scripts/Level/IPause.h"
#include "GameMain/Scripts/Level/LevelControlDetail.h"
#include "GameMain/Scripts/Level/LevelManager.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIMainParam.h"
#include "platform/core/Log.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel {

using namespace LevelControlDetail;

// ---- Battle frame -------------------------------------------------------------------------------

LevelManager* LevelControl::levelManager() const {
    return m_levelManagerObject ? m_levelManagerObject->GetComponent<LevelManager>() : nullptr;
}

CameraControl* LevelControl::cameraControl() const {
    return m_cameraObject ? m_cameraObject->GetComponent<CameraControl>() : nullptr;
}

float LevelControl::ScaleFactor() const {
    LevelManager* manager = levelManager();
    // Falls back to 40 when there is no manager or its factor is not positive, so callers can
    // divide by the result.
    return manager && manager->scaleFactor > 0 ? manager->scaleFactor : 40.0f;
}

EntityUnitLogicBase* LevelControl::FirstPlayerUnit() const {
    if (!m_LevelBattlingData) return nullptr;
    // The first non-null entry in dictionary order, which the card code treats as the hero.
    // Returns null before a battle has data.
    for (auto& [id, unit] : m_LevelBattlingData->playerUnitsDic)
        if (unit) return unit;
    return nullptr;
}

std::function<void()> LevelControl::Guard(std::function<void()> fn) {
    // The serial is taken when the callback is wrapped, not when it runs, so Guard must be called
    // during the battle the work belongs to. An empty function is accepted and does nothing.
    const int serial = m_battleSerial;
    return [this, serial, fn = std::move(fn)] {
        if (IsCurrentBattle(serial) && fn) fn();
    };
}

void LevelControl::Subscribe() {
    plat::EventPool* pool = GameEntry::Event();
    // The flag keeps a second call from registering the handlers twice, which would run each of
    // them twice per event. It is set only once a pool exists, so a call made too early can be
    // repeated.
    if (!pool || m_subscribed) return;
    m_subscribed = true;
    pool->Subscribe(BallLevelBeginEventArgs::EventId,
                    plat::EventHandler::Of(this, &LevelControl::OnBallLevelBeginHandler));
    pool->Subscribe(BattleSkillEffectEventArgs::EventId,
                    plat::EventHandler::Of(this, &LevelControl::OnBattleSkillEffect));
    pool->Subscribe(BeginBattleTurnEventArgs::EventId,
                    plat::EventHandler::Of(this, &LevelControl::OnBeginBattleTurn));
    pool->Subscribe(BattleUnitMoveEventArgs::EventId,
                    plat::EventHandler::Of(this, &LevelControl::OnBattleUnitMove));
    pool->Subscribe(ClearBattleResourcesEventArgs::EventId,
                    plat::EventHandler::Of(this, &LevelControl::OnClearBattleResources));
    pool->Subscribe(PlayerLeaveGameEventArgs::EventId,
                    plat::EventHandler::Of(this, &LevelControl::OnSetHeroHealth));
    pool->Subscribe(BattleStateChangedEventArgs::EventId,
                    plat::EventHandler::Of(this, &LevelControl::OnBattleStateChanged));
}

void LevelControl::Unsubscribe() {
    if (!m_subscribed) return;
    m_subscribed = false;
    // Removes the handlers by owner, so a handler added to Subscribe needs no matching line here.
    if (plat::EventPool* pool = GameEntry::Event()) pool->UnsubscribeOwner(this);
}

void LevelControl::OnEnter() {
    if (plat::SoundModule* sound = GameEntry::Sound()) {
        sound->StopAllLoadedSounds();
        SoundExtension::PlaySound(*sound, EnumSound::BGM0);
    }
    // The blank mask under the main screen, and the finger overlay above it, stay open for the run.
    OpenForm(static_cast<int>(EnumUIForm::UIMaskForm), nullptr);
    OpenForm(static_cast<int>(EnumUIForm::UIMainForm), UIMainParam::Create(this));
    OpenForm(static_cast<int>(EnumUIForm::UIGuideForm), nullptr);
    Subscribe();
    Data::DataPlayer* player = Player();
    // A hero trial never outlives the run it was started in.
    if (player && player->userData && player->userData->isTryHero) {
        plat::Log::Info("A hero trial was left unfinished: it is cleared at start-up.");
        player->userData->isTryHero = false;
    }
    if (player) {
        player->InitLevelOurUnitNumDataDic();
        player->InitBluePrintDic();
        player->SetGameVolume();
    }
    ContinueGame();
    if (player) player->InitPlayerData();
}

void LevelControl::OnLeave() {
    // Storing does not depend on the leave event: StoreContinueData calls StoreHealth directly, so
    // the handlers can go first.
    Unsubscribe();
    StoreContinueData();
}

void LevelControl::Update(float elapseSeconds, float realElapseSeconds) {
    // A pause stops the ball phase and the automatic saving alike.
    if (m_pause) return;
    if (m_BallLevelPhase) m_BallLevelPhase->Update(elapseSeconds, realElapseSeconds);
    if (Data::DataPlayer* player = Player()) player->AutoSaveData(realElapseSeconds);
}

void LevelControl::ChangeBattleState(BattleState targetState) {
    // Listeners are told after m_battleState has changed but before the work for the new state. On
    // Stop they therefore still run before the entities are hidden. The event also goes out when
    // the old and new states are equal.
    const BattleState before = m_battleState;
    m_battleState = targetState;
    FireEvent(BattleStateChangedEventArgs::Create(before, targetState));
    if (targetState == BattleState::Battling) {
        if (Data::UserData* profile = Profile()) battlingData().inSpeedUp = profile->isSpeedUp;
    } else if (targetState == BattleState::Stop) {
        ResetLevel();
    }
}

void LevelControl::StoreHealth() {
    Data::UserData* profile = Profile();
    if (!profile || !m_LevelBattlingData) return;
    // Cleared first so that units no longer in the battle leave no old health behind.
    profile->heroContinueGameHealth.Clear();
    int petIndex = 0;
    for (auto& [id, unit] : m_LevelBattlingData->playerUnitsDic) {
        if (!unit) continue;
        plat::Log::Info("player.unitId: {}", unit->unitId);
        // The hero and each pet keep their own health.
        const int key = unit->GetPetData() ? PetHealthKey(unit->unitId, petIndex++) : unit->unitId;
        profile->heroContinueGameHealth.Set(key, unit->health.f);
    }
}

void LevelControl::StoreContinueData() {
    Data::UserData* profile = Profile();
    // A hero trial left half-way is not offered for continuation.
    if (!profile || m_battleState != BattleState::Battling || profile->isTryHero) return;
    LevelManager* manager = levelManager();
    profile->lastBattlePosX = manager ? manager->GetCurrentLevelManagerPosition().x : 0.0f;
    profile->isInBattle = true;
    profile->quitBattleWave = m_levelInitData.currentWave;
    StoreHealth();
    // Saved last, so the position, wave and health set above are all part of it.
    if (Data::DataPlayer* player = Player()) player->SaveData();
}

void LevelControl::ContinueGame() {
    Data::UserData* profile = Profile();
    if (profile && profile->isInBattle && !profile->isTryHero)
        OpenForm(static_cast<int>(EnumUIForm::UIContinueGameForm), nullptr);
}

void LevelControl::OpenForm(int formId, void* userData) {
    // Both values are updated before the attempt, so they count requests, including those that
    // fail.
    m_lastOpenedForm = formId;
    ++m_openedFormCount;
    try {
        UIExtension::OpenUIFormOrRelease(GameEntry::UI(), formId, static_cast<plat::IReference*>(userData));
    } catch (const std::exception& e) {
        plat::Log::Error("Screen {} could not be opened: {}", formId, e.what());
    }
}

void LevelControl::Pause() {
    // Set before the loader check, so Update stops even when there are no entities to pause.
    // Entities whose logic does not implement IPause are passed over.
    m_pause = true;
    if (!m_EntityLoader) return;
    for (auto& [id, entity] : m_EntityLoader->GetAllEntities())
        if (auto* p = entity ? dynamic_cast<IPause*>(entity->Logic()) : nullptr) p->Pause();
}

void LevelControl::Resume(float speedUpRate) {
    m_pause = false;
    if (!m_EntityLoader) return;
    for (auto& [id, entity] : m_EntityLoader->GetAllEntities())
        if (auto* p = entity ? dynamic_cast<IPause*>(entity->Logic()) : nullptr) p->Resume(speedUpRate);
}

void LevelControl::SpeedUp(float speed) {
    if (!m_EntityLoader) return;
    for (auto& [id, entity] : m_EntityLoader->GetAllEntities())
        if (auto* p = entity ? dynamic_cast<IPause*>(entity->Logic()) : nullptr) p->SpeedUp(speed);
}

void LevelControl::SetBattleSpeedUp(int speedUpRate) {
    // The flag is flipped on every call and does not follow from the rate. Rate 1 goes through
    // Resume, which also lifts a pause; other rates only change the entities' speed and leave
    // m_pause alone.
    battlingData().inSpeedUp = !battlingData().inSpeedUp;
    if (speedUpRate == 1)
        Resume(1);
    else
        SpeedUp(static_cast<float>(speedUpRate));
}

void LevelControl::Quick() {
    if (m_pause) Resume(1);
    m_pause = false;
}

void LevelControl::ResetLevel() {
    // Resumes at normal speed before hiding, so neither a pause nor a raised speed is carried over
    // into the next battle.
    Resume(1);
    if (m_EntityLoader) m_EntityLoader->HideAllEntity();
    // The balls are entities of the battle too, shown through the ball phase.
    if (m_BallLevelPhase) {
        m_BallLevelPhase->HideAllBalls();
        m_BallLevelPhase->HideDroppedBalls();
    }
}

}  // namespace Varnel
