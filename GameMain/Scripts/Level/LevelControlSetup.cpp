/*
 * Sets a battle up and fills its field. SetLevelInfo starts a level afresh and
 * SetContinueLevelInfo resumes one; both clear the old battle, after which CreatePlayerUnit shows
 * the hero, the hero's callback adds the pets, and HandleEntityMoveLogic walks the party in and
 * calls SpawnEnemy. When the last enemy has taken its place the skill form opens and receives the
 * completion that starts the fight. Showing and walking finish later, so callbacks compare
 * m_battleSerial and give up if the battle has been cleared. Unit records are owned here and
 * handed on as raw pointers until ClearBattleData frees them.
 */
#include "GameMain/Scripts/Level/LevelControl.h"

#include <algorithm>
#include <array>
#include <string>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Camera/CameraControl.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Wave/DataWave.h"
#include "GameMain/Scripts/Definition/Constant.h"
#include "GameMain/Scripts/Definition/EnumEntity.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataUnit.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitBarbarian.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Event/AddExtraBallsEventArgs.h"
#include "GameMain/Scripts/Event/BallsInCupEventArgs.h"
#include "GameMain/Scripts/Event/BattleTurnWinEventArgs.h"
#include "GameMain/Scripts/Event/EnemyHealthChangeEventArgs.h"
#include "GameMain/Scripts/Event/HeroMoveEventArgs.h"
#include "GameMain/Scripts/Extension/EntityLoader.h"
#include "GameMain/Scripts/Level/BallLevelPhase.h"
#include "GameMain/Scripts/Level/BattlingPet.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelControlDetail.h"
#include "GameMain/Scripts/Level/LevelManager.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/framework/config/ConfigManager.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOwnerScope.h"

namespace Varnel {

using namespace LevelControlDetail;

// ---- Set-up and spawning ----------------------------------------------------------------------------

void LevelControl::ClearBattleData() {
    // Everything still pending belongs to the battle being cleared: delayed calls, tweens, flights and
    // the completions handed to units must not reach the next one.
    ++m_battleSerial;
    plat::Tween::KillOwner(this);
    // Entities are hidden before the records at the end of this method are freed, because their
    // data points into those records.
    if (m_EntityLoader) m_EntityLoader->HideAllEntity();
    LevelBattlingData& data = battlingData();
    data.playerUnitsDic.Clear();
    data.enemyUnitsDic.Clear();
    data.bombEntityDic.Clear();
    data.playerUnitIds.clear();
    data.enemyUnitIds.clear();
    data.playerPetPosMapping.Clear();
    data.currentDefeatEnemyCount = 0;
    data.inSpeedUp = false;
    data.isWin = false;
    data.enemyMeleeCount = 0;
    data.isAllTurnOver = false;
    data.selectCardCount = 0;
    // A cup report still on its way from the old battle now finds the flag down and is dropped by
    // OnBattleUnitMove.
    m_awaitingCupReport = false;
    // The balls are shown by the ball phase: a level left half-way must not leave its dropped balls
    // floating over the next battle.
    if (m_BallLevelPhase) {
        m_BallLevelPhase->HideAllBalls();
        m_BallLevelPhase->HideDroppedBalls();
    }
    m_sidesThisLevel = 0;
    // Frees every record handed out since the last clear, so no pointer from NewHeroRecord or
    // CreateEnemyUnit may be kept beyond this point.
    m_unitRecords.clear();
    m_petRecords.clear();
}

// Reads the chapter from m_levelInitData, which callers must therefore set first. An unknown
// chapter leaves the present background in place.
void LevelControl::ShowBackground() {
    LevelManager* manager = levelManager();
    auto* waves = Data::DataBase::GetModule<Data::DataWave>();
    auto chapter = waves ? waves->GetChapterData(m_levelInitData.currentChapter) : nullptr;
    if (!manager || !chapter) return;
    int mapId = 0;
    // std::stoi throws when the text does not begin with a number or the number is out of range;
    // the error is logged and the background stays. Text such as "12a" passes as 12.
    try {
        mapId = std::stoi(chapter->MapId());
    } catch (...) {
        plat::Log::Error("Chapter {} has no numeric MapId '{}'.", m_levelInitData.currentChapter,
                         chapter->MapId());
        return;
    }
    // The id is padded to three digits: 7 becomes BattleBg/Bg_007.
    manager->ChangeLevelBg(plat::NetFormat("BattleBg/Bg_{0:d3}", mapId));
}

// Draws for the current chapter, so it too must follow the assignment of currentChapter.
void LevelControl::DrawBallLevels() {
    if (m_BallLevelPhase) m_BallLevelPhase->SelectLevels(m_levelInitData.currentChapter);
}

// Starts a level from the beginning of the track: camera and level manager go back to their
// origin, and the manager then moves one step ahead. The camera follows by the same distance when
// the party walks in.
void LevelControl::SetLevelInfo(int currentChapter, int currentWave, int levelId) {
    battlingData().turnCount = 0;
    if (m_BallLevelPhase) m_BallLevelPhase->UnloadBallLevel();
    if (CameraControl* cam = cameraControl()) cam->ResetCameraPosition();
    if (LevelManager* manager = levelManager()) {
        manager->ResetLevelManager();
        manager->MoveLevelManager(MoveDistance);
    }
    // Assigned ahead of the other counters because ShowBackground on the next line needs it.
    m_levelInitData.currentChapter = currentChapter;
    ShowBackground();
    ChangeBattleState(BattleState::Battling);
    m_levelInitData.currentWave = currentWave;
    m_levelInitData.currentLevelId = levelId;
    // Has to come before CreatePlayerUnit: it empties the unit tables and raises the serial that
    // the new hero's show callback will be checked against.
    ClearBattleData();
    // The bombs of an earlier battle are gone with its entities.
    battlingData().bombEntityDic.Clear();
    battlingData().playerDeadPos = {};
    DrawBallLevels();
}

// Resumes a level at the stored position instead of the origin. The chapter is set before the
// background and the ball levels are chosen, as both read it.
void LevelControl::SetContinueLevelInfo(int currentChapter, int currentWave, int levelId) {
    Data::UserData* profile = Profile();
    // Without a profile this is one MoveDistance, which puts the camera at 0.
    const float x = profile ? profile->lastBattlePosX : MoveDistance;
    // The camera starts one step behind the stored position because HandleEntityMoveLogic will
    // move it forward by MoveDistance; the manager makes up its own step right below.
    if (CameraControl* cam = cameraControl()) cam->SetCameraPosition(x - MoveDistance);
    if (LevelManager* manager = levelManager()) {
        manager->SetLevelManagerPosition(x - MoveDistance);
        manager->MoveLevelManager(MoveDistance);
    }
    ChangeBattleState(BattleState::Battling);
    m_levelInitData.currentChapter = currentChapter;
    m_levelInitData.currentWave = currentWave;
    m_levelInitData.currentLevelId = levelId;
    ClearBattleData();
    battlingData().bombEntityDic.Clear();
    ShowBackground();
    DrawBallLevels();
}

// Builds the hero's record and returns a pointer that m_unitRecords owns. Each record has its own
// allocation, so the pointer stays valid when further units make the vector grow. Null means that
// no row was found and nothing was stored.
BattlingUnit* LevelControl::NewHeroRecord(int unitId) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto row = characters ? characters->GetCharacterData(unitId) : nullptr;
    if (!row) {
        plat::Log::Error("No character row {}: no hero is created.", unitId);
        return nullptr;
    }
    m_unitRecords.push_back(std::make_unique<BattlingUnit>(*row));
    BattlingUnit* record = m_unitRecords.back().get();
    SetPassiveSkills(*record, *row);
    Data::UserData* profile = Profile();
    // A trial hero skips this step and fights with what its row and passive skills give.
    if (!profile || !profile->isTryHero) record->InitHeroBaseAttr();
    return record;
}

// The table is keyed by the row's entity id, not by the character id. An id without an entry, or
// with an empty function, gets no passive skill.
void LevelControl::SetPassiveSkills(BattlingUnit& battlingUnit, const Data::CharacterData& characterData) {
    auto it =
        battlingUnit.passiveSkillsAssignmentMethods.find(static_cast<EnumEntity>(characterData.EntityId()));
    if (it != battlingUnit.passiveSkillsAssignmentMethods.end() && it->second) it->second(battlingUnit);
}

// Creates the record and asks for the entity; the rest of the hero's set-up waits in
// ShowPlayerEntitySuccessCallBack until the entity is shown.
void LevelControl::CreatePlayerUnit(int unitId) {
    BattlingUnit* record = NewHeroRecord(unitId);
    if (!record) return;
    battlingData().playerUnitIds.push_back(unitId);
    if (Data::UserData* profile = Profile()) profile->equipBuffAward.Clear();
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    // Neither the module nor the row is checked again, since NewHeroRecord returns a record only
    // when both exist.
    auto row = characters->GetCharacterData(unitId);
    LevelManager* manager = levelManager();
    const plat::Vector3 born = manager ? manager->GetPlayerBornPoint() : plat::Vector3{};
    auto* data = EntityDataUnit::Create(record, false, {born.x, born.y, 0.0f}, this);
    // The serial is captured by value. If the battle is cleared before the hero appears, the
    // numbers differ and the callback does nothing.
    ShowUnitEntity(row->EntityId(), data, [this, guard = m_battleSerial](EntityUnitLogicBase* unit) {
        if (IsCurrentBattle(guard)) ShowPlayerEntitySuccessCallBack(unit);
    });
}

// Finishes the hero once its entity exists, then starts the pets or the walk half a second later.
// The order matters: skill and equipment effects first, base values next, card effects after that.
void LevelControl::ShowPlayerEntitySuccessCallBack(EntityUnitLogicBase* unit) {
    LevelManager* manager = levelManager();
    m_playerStartPos = manager && manager->playerStartBattlePoint
                           ? manager->playerStartBattlePoint->position()
                           : unit->transform()->position();
    Data::UserData* profile = Profile();
    // OnBattleUnitMove compares this id with the first unit's to tell a hero from a pet.
    if (profile) profile->playerEntityId = unit->Id();
    BattlingUnit* record = unit->unitData();
    AddHeroSkillEffect(unit->unitId);
    AddEquipAttrEffect(unit->unitId);
    // The present values become the base values only after the hero skill and equipment effects,
    // so the base includes them, while cards added further down do not change it here.
    record->SetBaseAttack(record->Attack());
    record->SetBaseMaxHealth(record->MaxHealth());
    record->SetBaseMoveSpeed(record->MoveSpeed());
    InitEquipBuffData(unit);
    // The cast drops the fraction: 2.9 extra balls are announced as 2.
    FireEvent(AddExtraBallsEventArgs::Create(static_cast<int>(record->ExtraBallsAtChapterStart())));
    FireEvent(BallsInCupEventArgs::Create(static_cast<int>(record->BallInCupAddedNum())));
    AddCardEffectAtBegin();
    if (profile) {
        const std::array<float, 8> stats = record->GetStatsValues();
        for (int i = 0; i < 8; ++i) {
            const auto type = static_cast<Data::StatsType>(i);
            // Existing entries are kept, so values recorded earlier survive a resumed battle. A
            // new entry starts with the same number in both halves.
            if (!profile->heroStatsDic.ContainsKey(type))
                profile->heroStatsDic.Set(type, std::make_tuple(stats[i], stats[i]));
        }
    }
    if (auto* barbarian = dynamic_cast<EntityUnitBarbarian*>(unit)) barbarian->InitUI();
    // The delayed call keeps the id rather than the unit and fetches the first player unit again,
    // because the unit may be gone by then.
    const int heroId = unit->unitId;
    Defer(0.5f, Guard([this, heroId] {
              auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
              auto row = characters ? characters->GetCharacterData(heroId) : nullptr;
              EntityUnitLogicBase* first = FirstPlayerUnit();
              if (!row || !first) return;
              // Without this entry HandleEntityMoveLogic would have no target for the hero and
              // would not move it.
              battlingData().playerPetPosMapping.Set(first, {m_playerStartPos.x, m_playerStartPos.y});
              const int petCount = static_cast<int>(first->unitData()->PetCount());
              if (row->PetId() > 0 && petCount > 0) {
                  // Each pet is told the full count. For 3 pets the walk starts from the callback
                  // that finds 4 units in the table, the hero included.
                  for (int i = 0; i < petCount; ++i)
                      CreatePetUnit(heroId, row->PetId(), petCount, false, nullptr);
              } else {
                  // A hero without pets walks in at once (a negative PetId too, or its battle would stall).
                  HandleEntityMoveLogic([this] { BeginBattle(); });
              }
          }),
          true);
}

void LevelControl::CreatePetUnit(int unitId, int petId, int petCount, bool isCardEffect) {
    CreatePetUnit(unitId, petId, petCount, isCardEffect, nullptr);
}

// Returns 0 when the hero has no row, the same answer as for a hero without a pet.
int LevelControl::GetPetId(int heroId) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto row = characters ? characters->GetCharacterData(heroId) : nullptr;
    return row ? row->PetId() : 0;
}

// Creates one pet from its hero's row, so a hero must already be on the field. A pet that comes
// with the hero helps to start the first walk; one from a card joins a battle already under way
// and reports through onComplete.
void LevelControl::CreatePetUnit(int unitId, int petId, int allPetCount, bool isCardEffect,
                                 std::function<void()> onComplete) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto row = characters ? characters->GetCharacterData(unitId) : nullptr;
    EntityUnitLogicBase* first = FirstPlayerUnit();
    if (!row || !first) {
        plat::Log::Error("No hero {} on the field: its pet is not created.", unitId);
        return;
    }
    LevelBattlingData& data = battlingData();
    data.playerUnitIds.push_back(petId);
    m_petRecords.push_back(std::make_unique<BattlingPet>(*row));
    BattlingPet* pet = m_petRecords.back().get();
    const int petIndex = static_cast<int>(data.playerUnitsDic.Count()) - 1;
    float stored = 0;
    Data::UserData* profile = Profile();
    // Health is kept per hero and pet index, and a stored 0 counts as nothing kept.
    const bool resumed =
        profile && profile->heroContinueGameHealth.TryGetValue(PetHealthKey(unitId, petIndex), stored) &&
        stored != 0;
    // Capped because the stored value may exceed the present maximum: 120 kept against a maximum
    // of 100 gives 100.
    if (resumed) pet->SetHealth(std::min(stored, pet->MaxHealth()));
    LevelManager* manager = levelManager();
    plat::Vector3 pos = manager ? manager->GetPetBornPoint() : plat::Vector3{};
    // A card's pet appears directly at a battle point, as there is no entrance walk to bring it
    // there from the born point.
    if (isCardEffect && manager) {
        plat::Transform* start = manager->GetPetStartBattlePoint();
        if (!start && !manager->asignedPetList.empty()) start = manager->asignedPetList.back();
        if (start) pos = start->position();
    }
    auto* record = EntityDataUnit::Create(pet, first->unitData(), false, {pos.x, pos.y, 0.0f}, this);
    ShowUnitEntity(
        row->PetEntityId(), record,
        [this, guard = m_battleSerial, allPetCount, isCardEffect, onComplete, resumed,
         stored](EntityUnitLogicBase* unit) {
            if (!IsCurrentBattle(guard)) return;
            if (plat::SoundModule* sound = GameEntry::Sound())
                SoundExtension::PlaySound(*sound, EnumSound::Sound_Enter_Hero4);
            if (resumed) {
                unit->health.f = std::min(stored, unit->maxHealth.f);
                unit->SetHealthPreference();
            } else {
                // The unit took the hero's stored health at show: a pet starts full unless its own was kept.
                unit->health = unit->maxHealth;
                unit->SetHealthPreference();
            }
            LevelManager* lm = levelManager();
            plat::Transform* start = lm ? lm->GetPetStartBattlePoint() : nullptr;
            if (!start && lm && !lm->asignedPetList.empty()) {
                plat::Log::Warning("More pets than pet points: the extra pet stands on the last point.");
                start = lm->asignedPetList.back();
            }
            const plat::Vector3 p = start ? start->position() : unit->transform()->position();
            // Registers the spot the pet will walk to; the entry is read by the next
            // HandleEntityMoveLogic.
            battlingData().playerPetPosMapping.Set(unit, {p.x, p.y});
            AddPetSkillEffect(unit);
            // With 2 pets the table holds 3 units when the last one is in. Card pets are excluded,
            // since otherwise one could send the party walking and spawn the level's enemies
            // again.
            if (static_cast<int>(battlingData().playerUnitsDic.Count()) == allPetCount + 1 && !isCardEffect)
                Defer(0.5f, Guard([this] { HandleEntityMoveLogic([this] { BeginBattle(); }); }), true);
            if (onComplete) onComplete();
        });
}

// Walks the party to its mapped positions, then spawns the current level's enemies. onComplete is
// not called on arrival but passed on to SpawnEnemy, so it runs when the skill form is done.
void LevelControl::HandleEntityMoveLogic(std::function<void()> onComplete) {
    LevelBattlingData& data = battlingData();
    std::vector<std::pair<EntityUnitLogicBase*, plat::Vector2>> moves;
    // Copied into a list first, leaving out units that are no longer in the player table, so that
    // the last mover is known before anyone sets off.
    for (auto& [unit, pos] : data.playerPetPosMapping)
        if (unit && data.playerUnitsDic.ContainsKey(unit->Id())) moves.emplace_back(unit, pos);
    FireEvent(HeroMoveEventArgs::Create(true));
    if (CameraControl* cam = cameraControl()) {
        // Makes this object the owner of the camera tween, so that KillOwner in ClearBattleData
        // stops it with the battle.
        plat::TweenOwnerScope scope(this);
        cam->MoveForwardCamera(MoveDistance);
    }
    auto arrived = Guard([this, onComplete] {
        FireEvent(BattleTurnWinEventArgs::Create(m_levelInitData.currentChapter, m_levelInitData.currentWave,
                                                 m_levelInitData.currentLevelId));
        FireEvent(HeroMoveEventArgs::Create(false));
        SpawnEnemy(m_levelInitData.currentLevelId, onComplete);
    });
    // With nobody to move no arrival would ever be reported, and the level would wait for its
    // enemies forever.
    if (moves.empty()) {
        arrived();
        return;
    }
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const bool last = i + 1 == moves.size();
        // Only the last unit in the list carries the continuation, so the enemies are spawned once
        // however many units walk.
        moves[i].first->UnitMove(moves[i].second, true, true, last ? arrived : std::function<void()>([] {}));
    }
}

// Collects the monster ids from the rows of the current wave that belong to this level and creates
// one enemy for each.
void LevelControl::SpawnEnemy(int levelId, std::function<void()> onComplete) {
    auto* waves = Data::DataBase::GetModule<Data::DataWave>();
    if (!waves) return;
    std::vector<int> ids;
    for (const auto& row :
         waves->GetWaveDataByWaveId(m_levelInitData.currentWave, m_levelInitData.currentChapter)) {
        if (!row || row->LevelId() != levelId) continue;
        // Repeated ids are kept: "3|3|7" gives three enemies, two of them alike. A part that is
        // not a number is logged and skipped.
        for (const std::string& part : SplitText(row->Monster(), '|')) {
            try {
                ids.push_back(std::stoi(part));
            } catch (...) {
                plat::Log::Error("Wave row {}: monster '{}' is no id.", row->Id(), part);
            }
        }
    }
    // All the level's enemies count together, however many rows name them.
    if (ids.empty()) {
        plat::Log::Error("Chapter {} wave {} level {} has no enemy: the level is won.",
                         m_levelInitData.currentChapter, m_levelInitData.currentWave, levelId);
        // With no enemy to defeat nothing would end the level, so it is won after a short delay.
        // onComplete is dropped because there is no fight to begin.
        Defer(0.1f, Guard([this] { EndAllTurn(true); }), true);
        return;
    }
    // Every enemy gets the same total, which is how the last one to arrive can tell that the
    // line-up is complete.
    for (int id : ids) CreateEnemyUnit(id, static_cast<int>(ids.size()), onComplete);
}

// Scales an enemy by its chapter, its wave and its monster type. An unknown monster leaves the
// record as it was, and a factor with no data behind it counts as 1.
void LevelControl::SetEnemyFinalAttrAddition(BattlingUnit& battlingUnit, int unitId) {
    auto* waves = Data::DataBase::GetModule<Data::DataWave>();
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto monster = characters ? characters->GetMonsterData(unitId) : nullptr;
    auto chapter = waves ? waves->GetChapterData(m_levelInitData.currentChapter) : nullptr;
    if (!monster) return;
    Data::UserData* profile = Profile();
    const bool tryHero = profile && profile->isTryHero;
    const float tryMultiple =
        GameEntry::Config() ? GameEntry::Config()->GetFloat(Constant::Config::BattleTryMultiple, 1.0f) : 1.0f;
    const float chapterAddition =
        BattlingUnit::GetEnemyChapterAddition(tryHero, chapter ? chapter->Multiple() : 1.0f, tryMultiple);
    float waveAddition = 1.0f;
    if (waves) {
        auto rows = waves->GetWaveDataByWaveId(m_levelInitData.currentWave, m_levelInitData.currentChapter);
        // The wave's first row supplies the factor for all its levels, whichever level is being
        // spawned.
        if (!rows.empty() && rows.front()) waveAddition = rows.front()->Multiple();
    }
    battlingUnit.SetEnemyFinalAttrAddition(chapterAddition, waveAddition, monster->Type());
}

// Creates one enemy, shows it at its born point and walks it to its start point. The enemy whose
// arrival completes the count publishes the total health and opens the skill form.
void LevelControl::CreateEnemyUnit(int unitId, int enemyCount, std::function<void()> onComplete) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    auto monster = characters ? characters->GetMonsterData(unitId) : nullptr;
    if (!monster) {
        plat::Log::Error("No monster row {}: the enemy is not created.", unitId);
        return;
    }
    LevelBattlingData& data = battlingData();
    data.enemyUnitIds.push_back(unitId);
    m_unitRecords.push_back(std::make_unique<BattlingUnit>(*monster));
    BattlingUnit* record = m_unitRecords.back().get();
    // Enemies below the threshold are counted as melee and get one common attack range in place of
    // their row's distance; the others keep theirs.
    if (monster->AttackDistance() < MeleeThreshold) {
        record->SetUnitMelee(true);
        ++data.enemyMeleeCount;
        record->SetAttackRange(MeleeAttackRange);
    } else {
        record->SetUnitMelee(false);
    }
    SetEnemyFinalAttrAddition(*record, unitId);
    LevelManager* manager = levelManager();
    plat::Transform* born = manager ? manager->GetEnemyBornPoint() : nullptr;
    plat::Transform* start = manager ? manager->GetEnemyStartBattlePoint() : nullptr;
    // The two points fall back separately, so an enemy can have a born point of its own and still
    // share the last start point.
    if (manager && (!born || !start)) {
        plat::Log::Warning("More enemies than enemy points: monster {} stands on the last point.", unitId);
        if (!born) born = manager->LastEnemyBornPoint();
        if (!start) start = manager->LastEnemyStartPoint();
    }
    const plat::Vector3 bornPos = born ? born->position() : plat::Vector3{3.0f, 0.0f, 0.0f};
    auto* show = EntityDataUnit::Create(record, true, {bornPos.x, bornPos.y, 0.0f}, this);
    ShowUnitEntity(
        monster->EntityId(), show,
        [this, guard = m_battleSerial, start, unitId, enemyCount, onComplete](EntityUnitLogicBase* unit) {
            if (!IsCurrentBattle(guard)) return;
            // Shown means entered by ShowUnitEntity; an enemy joins the fight only once it stands.
            battlingData().enemyUnitsDic.Remove(unit->Id());
            LevelManager* lm = levelManager();
            // Taken from the start point rather than from where the unit is now, as it has yet to
            // walk there.
            unit->nearestDistance = lm && start ? lm->SimulationDistanceOf(start) : 0.0f;
            AddBuffToEnemy(unitId, unit);
            const plat::Vector3 target = start ? start->position() : unit->transform()->position();
            // The walk's callback keeps the id and looks the unit up on arrival; a unit that has
            // gone by then is not entered.
            const int serial = unit->Id();
            unit->UnitMove({target.x, target.y}, false, true, Guard([this, serial, enemyCount, onComplete] {
                               EntityUnitLogicBase* arrived = GetUnit(serial);
                               if (!arrived) return;
                               LevelBattlingData& d = battlingData();
                               d.enemyUnitsDic.Set(serial, arrived);
                               // With 3 enemies the first two arrivals stop here and the third
                               // goes on, so the form opens once per line-up.
                               if (static_cast<int>(d.enemyUnitsDic.Count()) != enemyCount) return;
                               float sum = 0;
                               for (auto& [id, e] : d.enemyUnitsDic)
                                   if (e && e->unitData()) sum += e->unitData()->MaxHealth();
                               d.enemyMaxHealth = BIorF(sum);
                               // Enemies with 100, 100 and 250 health give 450, sent as both
                               // values because nobody has been hurt yet.
                               FireEvent(EnemyHealthChangeEventArgs::Create(sum, sum));
                               m_sidesThisLevel = 0;
                               // onComplete goes to the form, so the fight or the ball level waits
                               // until the form is done.
                               OpenSelectSkillForm(onComplete);
                           }));
        });
}

}  // namespace Varnel
