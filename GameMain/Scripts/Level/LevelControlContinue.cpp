/*
 * Covers what happens between and around battles: storing health on leaving, tearing a battle
 * down, reviving the hero and noticing a new day. A revive runs in stages, from a new record to
 * the entity callback to a delayed step that adds pets and begins the battle, and each stage is
 * dropped if another battle has started by then. The day check runs off an accumulated clock and
 * keeps its last day in the player preferences.
 */
#include "GameMain/Scripts/Level/LevelControl.h"

#include <string>

#include "GameMain/Scripts/Camera/CameraControl.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataUnit.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Event/ClearBattleResourcesEventArgs.h"
#include "GameMain/Scripts/Event/DateChangedEventArgs.h"
#include "GameMain/Scripts/Event/PlayerLeaveGameEventArgs.h"
#include "GameMain/Scripts/Level/BallLevelPhase.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelControlDetail.h"
#include "GameMain/Scripts/Level/LevelManager.h"
#include "GameMain/Scripts/Utility/TimeUtility.h"
#include "platform/core/Log.h"
#include "platform/framework/setting/PlayerPrefs.h"

namespace Varnel {

using namespace LevelControlDetail;

// ---- Continue data and clearing --------------------------------------------------------------------

void LevelControl::OnSetHeroHealth(void*, plat::GameEventArgs& e) {
    // Despite the name, this reads health: it copies the units' current health into the profile
    // when the leave event arrives.
    if (As<PlayerLeaveGameEventArgs>(e)) StoreHealth();
}

// Ends with the change to Stop, which notifies listeners and then hides the battle's entities
// through ResetLevel.
void LevelControl::OnClearBattleResources(void*, plat::GameEventArgs& e) {
    if (!As<ClearBattleResourcesEventArgs>(e)) return;
    if (LevelManager* manager = levelManager()) manager->ResetLevelManager();
    if (m_BallLevelPhase) m_BallLevelPhase->UnloadBallLevel();
    if (CameraControl* cam = cameraControl()) cam->ResetCameraPosition();
    ClearBattleData();
    if (LevelManager* manager = levelManager()) manager->ClearLevelBg();
    // A confirmed leave stored its own continue data; the controller stores none on top of it.
    ChangeBattleState(BattleState::Stop);
}

void LevelControl::OnBallLevelBeginHandler(void*, plat::GameEventArgs&) {
    // The ball phase follows the board's begin and end itself.
}

void LevelControl::RevivePlayer(int unitId) {
    BattlingUnit* record = NewHeroRecord(unitId);
    if (!record) return;
    battlingData().playerUnitIds.push_back(unitId);
    LevelManager* manager = levelManager();
    plat::Vector3 pos = battlingData().playerDeadPos;
    // An all-zero death position is taken as not set, and the hero then comes back at the battle
    // start point if there is one. Only x and y are used for the entity; z is 0.
    if (pos.x == 0 && pos.y == 0 && pos.z == 0 && manager && manager->playerStartBattlePoint)
        pos = manager->playerStartBattlePoint->position();
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto row = characters->GetCharacterData(unitId);
    battlingData().isAllTurnOver = false;
    auto* data = EntityDataUnit::Create(record, false, {pos.x, pos.y, 0.0f}, this);
    // The entity arrives through a callback, so the battle serial is captured now and compared
    // then. A unit that arrives after its battle has ended is not set up.
    ShowUnitEntity(row->EntityId(), data, [this, guard = m_battleSerial](EntityUnitLogicBase* unit) {
        if (IsCurrentBattle(guard)) RevivePlayerEntitySuccessCallBack(unit);
    });
}

void LevelControl::RevivePlayerEntitySuccessCallBack(EntityUnitLogicBase* unit) {
    if (Data::UserData* profile = Profile()) profile->playerEntityId = unit->Id();
    BattlingUnit* record = unit->unitData();
    // Order matters: the base values are copied after the hero skills and before the cards. What
    // skills change in the record becomes part of the base, while what cards change stays on top
    // of it.
    AddHeroSkillEffect(unit->unitId);
    record->SetBaseAttack(record->Attack());
    record->SetBaseMaxHealth(record->MaxHealth());
    record->SetBaseMoveSpeed(record->MoveSpeed());
    AddCardEffectAtBegin();
    const int heroId = unit->unitId;
    // Only the hero's id is kept across the delay; the unit and its record are looked up again
    // when the step runs.
    Defer(0.5f, Guard([this, heroId] {
              auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
              auto row = characters ? characters->GetCharacterData(heroId) : nullptr;
              EntityUnitLogicBase* first = FirstPlayerUnit();
              const int petCount =
                  first && first->unitData() ? static_cast<int>(first->unitData()->PetCount()) : 0;
              // Without a pet row or a pet count there is nothing to wait for, so the battle
              // begins at once.
              if (!row || row->PetId() <= 0 || petCount <= 0) {
                  BeginBattle();
                  return;
              }
              // The hero counts too. With 2 pets the total is 3, and a pet's callback begins the
              // battle only once playerUnitsDic holds 3 units.
              const int total = petCount + 1;
              for (int i = 0; i < petCount; ++i)
                  CreatePetUnit(heroId, row->PetId(), petCount, true, Guard([this, total] {
                                    if (static_cast<int>(battlingData().playerUnitsDic.Count()) >= total)
                                        BeginBattle();
                                }));
          }),
          true);
}

void LevelControl::UpdateSecond(float, float realElapseSeconds) {
    // Takes off one second instead of resetting, so the remainder carries over: 0.7 plus 0.5 runs
    // the check and keeps 0.2. A long frame still runs one check per call, and later calls catch
    // up.
    m_secondLock += realElapseSeconds;
    if (m_secondLock < 1) return;
    m_secondLock -= 1;
    CheckAndFireDayChangeEvent();
}

void LevelControl::CheckAndFireDayChangeEvent() {
    // MinValue means the day has not been loaded yet. It is also the fallback when nothing is
    // stored or the stored text does not parse.
    if (m_currentDay == plat::DateTime::MinValue()) {
        const std::string stored =
            plat::PlayerPrefs::GetString(CurrentDayKey, plat::DateTime::MinValue().ToString());
        plat::DateTime parsed;
        if (!plat::DateTime::TryParse(stored, parsed)) {
            plat::Log::Error("The stored day '{}' is not a date.", stored);
            parsed = plat::DateTime::MinValue();
        }
        m_currentDay = parsed;
    }
    const plat::DateTime now = TimeUtility::GetNetNow();
    if (now.Day() == m_currentDay.Day()) return;
    // The new day is recorded in memory and in the preferences before the event goes out, so
    // handlers run with it already stored. The save comes last and so includes what they changed
    // in the player data.
    m_currentDay = now;
    plat::PlayerPrefs::SetString(CurrentDayKey, now.ToString());
    FireGameEvent(this, DateChangedEventArgs::Create());
    if (Data::DataPlayer* player = Player()) player->SaveData();
}

void LevelControl::InitData() {
    if (Data::DataPlayer* player = Player()) player->InitPlayerData();
}

// StoreContinueData later writes the wave set here into the profile as the one the player quit at.
void LevelControl::SetCurrentChapterInfo(int chapter, int wave, int level) {
    m_levelInitData.currentChapter = chapter;
    m_levelInitData.currentWave = wave;
    m_levelInitData.currentLevelId = level;
}

}  // namespace Varnel
