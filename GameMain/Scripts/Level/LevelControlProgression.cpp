/*
 * Carries a battle from one level to the next. EndAllTurn settles a loss, or advances the level,
 * wave and chapter counters and has the dropped balls flown to the cup. The cup's report comes
 * back through OnBattleUnitMove, which opens the settlement after the final win or walks the party
 * on; once the enemies stand and the skill form has completed, either a ball level or the fight
 * begins. The steps communicate through m_levelInitData, the battling data and
 * m_awaitingCupReport, so the counters must be advanced before CollectBall runs.
 */
#include "GameMain/Scripts/Level/LevelControl.h"

#include <algorithm>
#include <cmath>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Wave/DataWave.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitCowboy.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitLogicBase.h"
#include "GameMain/Scripts/Event/BattleFormMoveHandleEventArgs.h"
#include "GameMain/Scripts/Event/BattleStateChangedEventArgs.h"
#include "GameMain/Scripts/Event/BattleUnitMoveEventArgs.h"
#include "GameMain/Scripts/Event/PlayBattleCollectBallAnim.h"
#include "GameMain/Scripts/Level/BallLevelPhase.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/LevelControlDetail.h"
#include "GameMain/Scripts/Level/LevelManager.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideCollectBallParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISettlementParam.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/CapsuleCollider2D.h"

namespace Varnel {

using namespace LevelControlDetail;

// ---- Progression ----------------------------------------------------------------------------------

void LevelControl::EndAllTurn(bool isPlayerWin) {
    LevelBattlingData& data = battlingData();
    if (data.isAllTurnOver) return;  // a level ends once
    data.isAllTurnOver = true;
    Data::UserData* profile = Profile();
    auto* waves = Data::DataBase::GetModule<Data::DataWave>();
    if (!isPlayerWin) {
        data.isWin = false;
        // A revive is offered once, and not in a trial battle. While the offer is open the state
        // stays Battling; declining it arrives later as a Settlement change in
        // OnBattleStateChanged.
        if (!profile || profile->isPlayerRevive || profile->isTryHero) {
            OpenSettlementForm(false, m_levelInitData.currentWave, m_levelInitData.currentChapter);
        } else {
            OpenForm(static_cast<int>(EnumUIForm::UIReviveForm),
                     UISettlementParam::Create(false, m_levelInitData.currentWave,
                                               m_levelInitData.currentChapter, false));
        }
        // A loss leaves the counters and the dropped balls alone, so a revived battle is still on
        // the same level.
        return;
    }
    // CreateEnemyUnit counts the melee enemies up again for the next level, so the old total has
    // to go first.
    data.enemyMeleeCount = 0;
    // The manager moves on before the balls are collected, because OnBattleUnitMove reads its
    // start points afterwards.
    if (LevelManager* manager = levelManager()) manager->MoveLevelManager(MoveDistance);
    const int levelCount =
        waves ? waves->GetCurrentWaveLevelCount(m_levelInitData.currentWave, m_levelInitData.currentChapter)
              : 1;
    const int waveCount =
        waves ? std::max(1, waves->GetEachChapterWaveCount(m_levelInitData.currentChapter)) : 1;
    // With 3 levels per wave and 5 waves, winning level 2 of wave 1 leads to level 3, winning
    // level 3 leads to wave 2 level 1, and winning level 3 of wave 5 wins the chapter.
    if (m_levelInitData.currentLevelId < levelCount) {
        ++m_levelInitData.currentLevelId;
    } else {
        ResetCardEffect();
        if (m_levelInitData.currentWave < waveCount) {
            // Runs before the increment, while currentWave still names the wave just finished. The
            // last wave of a chapter skips it.
            SetEquipBuffAtWaveEnd();
            ++m_levelInitData.currentWave;
            // Chest progress belongs to the chapter being opened up, not to a replayed one.
            if (profile && m_levelInitData.currentChapter == profile->maxChapter &&
                profile->currentChapterMaxWave < m_levelInitData.currentWave)
                profile->currentChapterMaxWave = m_levelInitData.currentWave;
            m_levelInitData.currentLevelId = 1;
        } else {
            // The counters stay on the last level here. OnBattleUnitMove reads this flag once the
            // cup has reported and opens the settlement instead of walking on.
            data.isWin = true;
            // The highest chapter won opens the next one at its first wave; a replayed chapter leaves the
            // highest chapter's chest progress as it was.
            if (profile && m_levelInitData.currentChapter >= profile->maxChapter) {
                // Winning chapter 5 with maxChapter 5 gives 6; winning chapter 3 with maxChapter 5
                // does not get here.
                profile->maxChapter = m_levelInitData.currentChapter + 1;
                profile->currentChapterMaxWave = 1;
            }
        }
    }
    // Starts as true so that a battle without a profile goes straight to collecting.
    bool guideDone = true;
    if (profile) profile->userGuideDic.TryGetValue(Data::UserGuideType::CollectBall, guideDone);
    // The wave is compared after the advance, so the win that ends wave 3 already shows the guide
    // when a fourth wave follows.
    if (!guideDone && m_levelInitData.currentWave == 4) {
        if (Data::DataPlayer* player = Player()) player->FinishGuideStep(Data::UserGuideType::CollectBall);
        // The overlay gets its own copy of the dropped balls: its clean-up must not empty the battle's table.
        m_guideDropBalls =
            m_BallLevelPhase ? m_BallLevelPhase->droppedBallsDic() : std::map<int, EntityBall*>{};
        // Collecting waits for the guide's callback; every other win calls CollectBall directly,
        // so the balls are collected on both paths.
        OpenForm(static_cast<int>(EnumUIForm::UIGuideCollectBallForm),
                 UIGuideCollectBallParam::Create(&m_guideDropBalls, Guard([this] { CollectBall(); })));
    } else {
        CollectBall();
    }
}

void LevelControl::CollectBall() {
    // Static because the event carries a pointer to the map, which must still be valid after this
    // method has returned.
    static std::map<int, EntityBall*> none;
    // The cup flies a copy; the battle's table is cleared only after the cup has reported.
    auto* balls = m_BallLevelPhase
                      ? const_cast<std::map<int, EntityBall*>*>(&m_BallLevelPhase->droppedBallsDic())
                      : &none;
    // Set before the event is fired: OnBattleUnitMove drops a report that finds this flag down,
    // even one raised while the event is still being handled.
    m_awaitingCupReport = true;
    FireEvent(PlayBattleCollectBallAnim::Create(true, balls));
}

// Looks at the counters as they stand, so after EndAllTurn it answers for the level about to
// start. The first row with the level's id decides; no module or no matching row means a normal
// fight.
bool LevelControl::IsEnterBallLevel() const {
    auto* waves = Data::DataBase::GetModule<Data::DataWave>();
    if (!waves) return false;
    for (const auto& row :
         waves->GetWaveDataByWaveId(m_levelInitData.currentWave, m_levelInitData.currentChapter))
        if (row && row->LevelId() == m_levelInitData.currentLevelId) return row->IsCup() == 1;
    return false;
}

void LevelControl::OpenSettlementForm(bool isWin, int currentWave, int currentChapter) {
    // A decided battle is no longer resumable: it leaves Battling now.
    ChangeBattleState(BattleState::Settlement);
    OpenForm(static_cast<int>(EnumUIForm::UISettlementForm),
             UISettlementParam::Create(isWin, currentWave, currentChapter, false));
}

bool LevelControl::IsAddBonusMultiplier(const EntityUnitLogicBase* entityUnit) {
    const BattlingUnit* record = entityUnit ? entityUnit->unitData() : nullptr;
    return record && record->BonusMultiplierWaveCount() > 0;
}

void LevelControl::CreateFenceMultiplterEntity(plat::Vector2 startPos, EntityFence* fence) {
    if (m_BallLevelPhase) m_BallLevelPhase->CreateFenceMultiplterEntity(startPos, fence);
}

// Follows state changes announced by others; this object's own are skipped because m_battleState
// is already up to date for them. Just two steps are accepted, Battling to Settlement and
// Settlement to Stop, so a Stop that arrives during Battling changes nothing.
void LevelControl::OnBattleStateChanged(void* sender, plat::GameEventArgs& e) {
    auto* args = As<BattleStateChangedEventArgs>(e);
    if (sender == this || !args) return;
    // The revive offer declined opens the result itself: the lost battle is decided, and no longer resumable.
    if (args->StateAfterChange == BattleState::Settlement && m_battleState == BattleState::Battling)
        m_battleState = BattleState::Settlement;
    // The result screen announces the end when it closes: the decided battle's units and balls leave the
    // field (the screens have heard the change already, so nothing is fired again).
    if (args->StateAfterChange == BattleState::Stop && m_battleState == BattleState::Settlement) {
        m_battleState = BattleState::Stop;
        ResetLevel();
    }
}

void LevelControl::OnBattleUnitMove(void*, plat::GameEventArgs& e) {
    auto* args = As<BattleUnitMoveEventArgs>(e);
    // A report this battle did not ask for belongs to one that was left (it was on its way at the set-up).
    if (!args || m_battleState != BattleState::Battling || !m_awaitingCupReport) return;
    // Lowered at once so that a second report for the same collection is ignored.
    m_awaitingCupReport = false;
    LevelBattlingData& data = battlingData();
    if (data.isWin) {
        OpenSettlementForm(true, m_levelInitData.currentWave, m_levelInitData.currentChapter);
        return;
    }
    LevelManager* manager = levelManager();
    const plat::Vector3 start = manager && manager->playerStartBattlePoint
                                    ? manager->playerStartBattlePoint->position()
                                    : plat::Vector3{};
    std::vector<plat::Vector3> petPoints;
    if (manager)
        for (plat::Transform* t : manager->asignedPetList) petPoints.push_back(t->position());
    // Rebuilt for every level, because the party may have lost or gained units since the last
    // walk. HandleEntityMoveLogic takes its targets from here.
    data.playerPetPosMapping.Clear();
    const std::vector<EntityUnitLogicBase*> units = data.playerUnitsDic.Values();
    Data::UserData* profile = Profile();
    // The hero may be gone while pets live on, so the first unit counts as the hero only if its id
    // is the one stored when the hero was shown.
    const bool heroFirst = !units.empty() && profile && units.front()->Id() == profile->playerEntityId;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (!units[i]) continue;
        if (heroFirst && i == 0) {
            data.playerPetPosMapping.Set(units[i], {start.x, start.y});
            continue;
        }
        // Pets take the points in order: behind a hero, unit 1 gets point 0; without one, unit 0
        // does. With two points, a third pet shares the last one, and with no points they all go
        // to the hero's start.
        const std::size_t k = heroFirst ? i - 1 : i;
        const plat::Vector3 p =
            k < petPoints.size() ? petPoints[k] : (petPoints.empty() ? start : petPoints.back());
        data.playerPetPosMapping.Set(units[i], {p.x, p.y});
    }
    EntityUnitLogicBase* first = FirstPlayerUnit();
    auto* cowboy = dynamic_cast<EntityUnitCowboy*>(first);
    if (cowboy && !cowboy->isThrowDynamite && !cowboy->isBulletStorm && cowboy->unitData())
        ResetCowBoyBullet(cowboy, cowboy->unitData()->MagazineSize());
    FireEvent(BattleFormMoveHandleEventArgs::Create(m_levelInitData.currentLevelId));
    // The ball count and the unit's id are copied out because the callback below runs long after
    // this event has been handled.
    const int balls = args->BattleCollectedBallNum;
    const int firstSerial = first ? first->Id() : 0;
    if (m_BallLevelPhase) m_BallLevelPhase->ClearDroppedBalls();
    // The callback travels through the walk and SpawnEnemy to the skill form, so it runs only
    // after the new enemies have taken their places.
    HandleEntityMoveLogic([this, balls, firstSerial] {
        if (IsEnterBallLevel()) {
            // Looked up again by id, since the unit may have left the field meanwhile; then no
            // bonus applies and the upgrade multiplier is 0.
            EntityUnitLogicBase* unit = GetUnit(firstSerial);
            BattlingUnit* record = unit ? unit->unitData() : nullptr;
            EnterBallLevel(1, static_cast<float>(balls), IsAddBonusMultiplier(unit),
                           record ? record->UpgradeMultiplierCount() : 0.0f);
        } else {
            BeginBattle();
        }
        if (m_BallLevelPhase) m_BallLevelPhase->ClearDroppedBalls();
    });
}

void LevelControl::EnterBallLevel(int ballLevelId, float dropedBallNum, bool isAddBonusMultiplier,
                                  float upgradeMultiplierCount) {
    if (m_BallLevelPhase)
        m_BallLevelPhase->EnterBallLevel(ballLevelId, dropedBallNum, isAddBonusMultiplier,
                                         upgradeMultiplierCount);
}

bool LevelControl::IsRollInTheChance(const EntityUnitLogicBase* player) {
    const BattlingUnit* record = player ? player->unitData() : nullptr;
    // The comparison is inclusive: with a chance of 0.25 a roll of 0.25 succeeds and 0.26 fails. A
    // unit without a record never succeeds.
    return record && RandomValue() <= record->DropBallChance();
}

bool LevelControl::IsSpawnMoreBalls(const EntityUnitLogicBase* player) const {
    const BattlingUnit* record = player ? player->unitData() : nullptr;
    return record && record->MoreBallsNum() > 0;
}

void LevelControl::SpawnBallEnemyDie(EntityUnitLogicBase* enemy) {
    EntityUnitLogicBase* first = FirstPlayerUnit();
    BattlingUnit* record = first ? first->unitData() : nullptr;
    if (!m_BallLevelPhase || !enemy) return;
    // A lucky roll with MoreBallsNum 0.5 gives 2 + 0.5 = 2.5, rounded up to 3 balls; no luck and
    // no bonus gives 1. The record is read only when IsSpawnMoreBalls has found one.
    float n = IsRollInTheChance(first) ? 2.0f : 1.0f;
    if (IsSpawnMoreBalls(first)) n += record->MoreBallsNum();
    const int count = std::max(1, static_cast<int>(std::ceil(n)));
    plat::Vector3 centre = enemy->transform()->position();
    if (plat::CapsuleCollider2D* capsule = enemy->capsule()) centre = capsule->bounds().center;
    for (int i = 0; i < count; ++i) {
        // Maps a roll of 0, 0.5 or 1 to -0.1, 0 or 0.1, which spreads the balls sideways so that
        // they do not all start on one spot.
        const float jitter = (RandomValue() * 2.0f - 1.0f) * 0.1f;
        m_BallLevelPhase->SpawnBall({centre.x + jitter, centre.y}, 0.0f, -1, nullptr, true);
    }
}

}  // namespace Varnel
