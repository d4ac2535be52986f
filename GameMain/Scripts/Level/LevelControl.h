#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatBattle.h"
#include "GameMain/Scripts/Entity/EnumCard.h"
#include "GameMain/Scripts/Level/BattleState.h"
#include "GameMain/Scripts/Level/LevelBattlingData.h"
#include "GameMain/Scripts/Level/LevelInitData.h"
#include "GameMain/Scripts/Level/StallWatch.h"
#include "platform/core/DateTime.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/Vector2.h"

namespace plat {
class Entity;
class GameEventArgs;
class GameObject;
class Transform;
}  // namespace plat

namespace Varnel {

namespace Data {
class CharacterData;
}

class EntityLoader;
class EntityUnitLogicBase;
class EntityDataUnit;
class EntityDataBallisticObject;
class EntityDataBoomObject;
class EntityDataFallDown;
class EntityDataBallisticUp;
class EntityDataAttackText;
class BattlingUnit;
class BattlingPet;
class BallLevelPhase;
class EntityBall;
class LevelManager;
class CameraControl;
class EntityFence;
class UISelectSkillParam;

// The battle controller, one per stay in the level procedure. Its frame: on entry it opens the main screen,
// it keeps the battle state and runs the profile's auto-save countdown every frame. As its entities see it:
// it shows projectiles, texts and effects for them through its entity loader, answers target searches over
// its unit tables, and turns each shot's first hit into the shooter's completion. Every completion handed
// to it runs exactly once: at the first hit, at once when the shot can not be shown, or after a time-out
// when the shot never reports.
// Its code lies in one file per concern: LevelControl.cpp (creation, entities and what they ask of the
// battle), LevelControlFrame (the frame and its events), LevelControlSetup (set-up and spawning),
// LevelControlTurns (the turn engine), LevelControlProgression (levels, waves and chapters),
// LevelControlCards (cards, skills and equipment) and LevelControlContinue (continue data and clearing).
class LevelControl : public plat::IReference, public CombatBattle {
public:
    // A wait that shows no sign of life this long (game seconds) is ended by its watchdog.
    static constexpr float StallTimeout = 3.0f;

    // A watchdog over one wait, polled on this controller's clock (see StallWatch); `what` names the wait in
    // its log line.
    std::shared_ptr<StallWatch> WatchForStall(std::string what, std::function<void()> onStall);

    static constexpr float MoveDistance = 10.0f;
    static constexpr float MeleeThreshold = 100.0f;
    static constexpr float MeleeAttackRange = 16.0f;
    static constexpr float MeleeStandBack = 15.0f;
    // Sides one level may take before it ends as lost: a fight that can make no progress must end.
    static constexpr int MaxSidesPerLevel = 400;

    static LevelControl* Create();
    // The level procedure's controller over the scene's battlefield and camera objects.
    static LevelControl* Create(plat::GameObject* levelManagerObject, plat::GameObject* cameraObject);
    void Clear() override;

    // Battle frame.
    void OnEnter();
    void OnLeave();
    void Subscribe();
    void Unsubscribe();
    void Update(float elapseSeconds, float realElapseSeconds);
    void ChangeBattleState(BattleState targetState);
    BattleState battleState() const { return m_battleState; }
    void StoreContinueData();
    void ContinueGame();
    void Pause();
    void Resume(float speedUpRate);
    void SpeedUp(float speed);
    void SetBattleSpeedUp(int speedUpRate);
    void Quick();
    void PauseSettleLevel() { Pause(); }
    void ResetLevel();
    bool IsPaused() const { return m_pause; }

    // Level set-up and spawning.
    void SetLevelInfo(int currentChapter, int currentWave, int levelId);
    void SetContinueLevelInfo(int currentChapter, int currentWave, int levelId);
    void CreatePlayerUnit(int unitId);
    void RevivePlayer(int unitId);
    void CreatePetUnit(int unitId, int petId, int allPetCount, bool isCardEffect,
                       std::function<void()> onComplete);
    void CreatePetUnit(int unitId, int petId, int petCount, bool isCardEffect) override;
    void CreateEnemyUnit(int unitId, int enemyCount, std::function<void()> onComplete);
    void SpawnEnemy(int levelId, std::function<void()> onComplete);
    void HandleEntityMoveLogic(std::function<void()> onComplete);
    void ClearBattleData();
    void EnterBallLevel(int ballLevelId, float dropedBallNum, bool isAddBonusMultiplier,
                        float upgradeMultiplierCount);

    // Turns.
    void BeginBattle();
    // Resets the turn state; BeginBattle does this before the first turn.
    void InitTurnTeam();
    void EndAllTurn(bool isPlayerWin);
    void CollectBall();
    bool IsEnterBallLevel() const;
    // The unit's record still holds waves of the board's bonus multiplier fence.
    static bool IsAddBonusMultiplier(const EntityUnitLogicBase* entityUnit);
    // A pop-up that flies from `startPos` to `fence` and raises its multiplier.
    void CreateFenceMultiplterEntity(plat::Vector2 startPos, EntityFence* fence);

    // Cards, skills and equipment.
    void AddCardEffect(int cardId, EntityUnitLogicBase* sourceEntity, float buffValue, bool isPlayer);
    // The cards that go to the pets rather than to the hero.
    static const std::vector<Data::EnumCard>& GetPetCard();
    void OpenSelectSkillForm(std::function<void()> onComplete);
    void ComputeExtraSelectCardCount(EntityUnitLogicBase* player);
    void SetEquipBuffAtWaveEnd();
    void ResetCardEffect();

    const LevelInitData& levelInitData() const { return m_levelInitData; }
    LevelManager* levelManager() const;
    CameraControl* cameraControl() const;
    BallLevelPhase* ballLevelPhase() const { return m_BallLevelPhase.get(); }
    EntityUnitLogicBase* FirstPlayerUnit() const;
    // Screens the battle asked for and is waiting on (the card pick, the revive offer, the result).
    int lastOpenedForm() const { return m_lastOpenedForm; }
    int openedFormCount() const { return m_openedFormCount; }
    int sidesThisLevel() const { return m_sidesThisLevel; }
    // Key of a pet's stored health: apart from the hero's (its character id).
    static int PetHealthKey(int heroId, int petIndex) { return -(heroId * 100 + petIndex + 1); }

    EntityLoader* entityLoader() const { return m_EntityLoader; }
    LevelBattlingData& battlingData() { return *m_LevelBattlingData; }
    const LevelBattlingData& battlingData() const { return *m_LevelBattlingData; }

    plat::Entity* GetEntity(int serialId) const;
    // Hide every entity of the loader, of the enemy table, of the player table (no caller in the battle).
    void HideAllEntity();
    void ClearEnemy();
    void ClearPlayer();
    plat::Transform* GetDefaultTargetPoint() const;
    // The signed gap between a circle of radius `r` at (ox, oy) and the box w x h centred at the origin.
    static float Collision(float ox, float oy, float w, float h, float r);
    // The unit shown under `serialId`; null when none is (or it is not a unit).
    EntityUnitLogicBase* GetUnit(int serialId) const;
    void HideEntity(int serialId);
    // True when (x, y) lies strictly inside the main camera's view.
    bool IsInCameraView(float x, float y) const;

    EntityUnitLogicBase* FindNearestEntity(const EntityUnitLogicBase* sourceEntity, bool isSourceEntityEnemy,
                                           bool isFindArcherEnemy) const;
    EntityUnitLogicBase* FindHighestHealthEnemy() const;
    // (direction from source to target, distance between their hit points); (0, 0) without a target.
    static std::pair<plat::Vector2, float> CalculateVector2BetweenEntities(
        const EntityUnitLogicBase* sourceEntity, const EntityUnitLogicBase* targetEntity);

    void CreateBallisticEntity(int entityId, EntityDataBallisticObject* entityData,
                               std::function<void()> onComplete);
    void CreateBombEntity(int entityId, EntityDataBoomObject* entityData, std::function<void()> onComplete);
    void CreateFallDownEntity(int entityId, EntityDataFallDown* entityData, std::function<void()> onComplete);
    void CreatUpEntity(int entityId, EntityDataBallisticUp* entityData, std::function<void()> onComplete);
    void CreateAttackTextEntity(int entityId, EntityDataAttackText* entityData);
    void CreateDeathUnitEntity(plat::Vector2 deathPosition);
    // Shows a unit with `logicType` (the unit-type table's class) and enters it in its side's table once
    // shown.
    int ShowUnitEntity(int entityId, EntityDataUnit* entityData,
                       std::function<void(EntityUnitLogicBase*)> onShown);
    void RemoveUnit(int entityGId, bool isEnemy);

    // The day-change check (once a second of real time) and two set-up helpers; the battle calls none of
    // them.
    static constexpr const char* CurrentDayKey = "currentDayKey";
    void UpdateSecond(float elapseSeconds, float realElapseSeconds);
    void CheckAndFireDayChangeEvent();
    void InitData();
    void SetCurrentChapterInfo(int chapter, int wave, int level);
    const plat::DateTime& currentDay() const { return m_currentDay; }

    // Runs `fn` later, owned by this controller (a unit's hide does not cancel it).
    void Defer(float seconds, std::function<void()> fn, bool realTime = false);

    // What the damage pipeline asks of the battle.
    void DelayedCall(CombatUnit* owner, float seconds, std::function<void()> action) override;
    void CreateDeathUnitEntity(CombatUnit& unit) override;
    void RemoveUnit(CombatUnit& unit) override;
    std::vector<CombatUnit*> GetEnemyUnits() override;
    float GetEnemyMaxHealth() override;
    int GetPetId(int heroId) override;
    int GetCurrentChapter() override { return m_levelInitData.currentChapter; }
    void SetEquipBuffAward(Data::EquipBuffAward award, float value) override;

private:
    void OnBallLevelBeginHandler(void* sender, plat::GameEventArgs& e);
    void OnBattleSkillEffect(void* sender, plat::GameEventArgs& e);
    void OnBeginBattleTurn(void* sender, plat::GameEventArgs& e);
    void OnBattleUnitMove(void* sender, plat::GameEventArgs& e);
    void OnClearBattleResources(void* sender, plat::GameEventArgs& e);
    void OnSetHeroHealth(void* sender, plat::GameEventArgs& e);
    void OnBattleStateChanged(void* sender, plat::GameEventArgs& e);
    void StoreHealth();

    void ShowPlayerEntitySuccessCallBack(EntityUnitLogicBase* unit);
    void RevivePlayerEntitySuccessCallBack(EntityUnitLogicBase* unit);
    BattlingUnit* NewHeroRecord(int unitId);
    void ShowBackground();
    void DrawBallLevels();
    void SetEnemyFinalAttrAddition(BattlingUnit& battlingUnit, int unitId);
    void AddBuffToEnemy(int unitId, EntityUnitLogicBase* entity);
    void AddHeroSkillEffect(int unitId);
    void AddPetSkillEffect(EntityUnitLogicBase* pet);
    void AddEquipAttrEffect(int unitId);
    void AddCardEffectAtBegin();
    void StartFight();

    void StartNewTurn();
    void PlayerTurn();
    void EnemyTurn();
    void AttackBeforeEnemyTurn();
    void HandleBombLogic();
    void HandleDotLogic();
    void AttackBeforeEnemyTurnComplete();
    void UnitAttack(EntityUnitLogicBase* source, EntityUnitLogicBase* target, bool isPlayer,
                    float backDistance, float backPosY, bool isMoveAttack);
    bool CanAttackTwice(EntityUnitLogicBase* unit);
    void PerformMultiAttack(EntityUnitLogicBase* unit, bool isPlayer, float backDistance, float backPosY);
    void PerformSingleAttack(EntityUnitLogicBase* unit, bool isPlayer, float backDistance, float backPosY);
    void ResetUnitAttackStatus(EntityUnitLogicBase* unit, bool isPlayer);
    void ContinueSide(bool isPlayer);
    // The side's next unit acts (the index is counted per side).
    void AdvanceIndex(bool isPlayer);
    void AdvanceSide(bool isPlayer);
    void EndPlayerTurn();
    void EndEnemyTurn();
    void ChangeTurnTeam();
    void ResetWildRoarEffect();
    void ResetCallOfBeastEffect();
    void ResetCowBoyBullet(EntityUnitLogicBase* cowboy, float reloadBulletNum);
    void SpawnBallEnemyDie(EntityUnitLogicBase* enemy);
    void OpenSettlementForm(bool isWin, int currentWave, int currentChapter);
    // The controller's decisions under their own names. A killed enemy drops two balls instead of one / balls
    // on top (the first player unit's record).
    bool IsRollInTheChance(const EntityUnitLogicBase* player);
    bool IsSpawnMoreBalls(const EntityUnitLogicBase* player) const;
    void SetPassiveSkills(BattlingUnit& battlingUnit, const Data::CharacterData& characterData);
    void InitEquipBuffData(EntityUnitLogicBase* player);
    void AddEquipmentAttributesToUnit(int unitId, const Data::DataEquip::AttrDic& attributes);
    // Opens a screen with its pooled record (or null); a screen that does not open gives the record back.
    void OpenForm(int formId, void* userData);
    // The card pick, once the last one has gone: one closing still fades out, and the screens refuse a
    // second open of it meanwhile.
    void OpenCardPick(std::function<UISelectSkillParam*()> makeParam);
    float ScaleFactor() const;
    // A continuation that does nothing once the battle it belongs to has been cleared.
    std::function<void()> Guard(std::function<void()> fn);
    bool IsCurrentBattle(int serial) const { return serial == m_battleSerial; }

    template <class Logic>
    void ShowProjectile(int entityId, const std::string& logicType, plat::IReference* record,
                        std::function<void()> onComplete, std::function<void(Logic*)> onShown = nullptr);
    // Completion that runs at most once; its watchdog runs it when the shot shows no sign of life.
    std::function<void()> Once(std::function<void()> onComplete, int entityId,
                               std::shared_ptr<StallWatch>* watch = nullptr);
    void CheckStall(const std::shared_ptr<StallWatch>& watch);

    EntityLoader* m_EntityLoader = nullptr;
    std::unique_ptr<LevelBattlingData> m_LevelBattlingData;
    std::unique_ptr<BallLevelPhase> m_BallLevelPhase;
    LevelInitData m_levelInitData;
    BattleState m_battleState = BattleState::Stop;
    bool m_pause = false;
    // The cup was asked to collect for this battle and has not reported yet: only then is its report taken.
    bool m_awaitingCupReport = false;
    bool m_subscribed = false;
    plat::GameObject* m_levelManagerObject = nullptr;
    plat::GameObject* m_cameraObject = nullptr;
    // The battle's unit records: units hold raw pointers to them until they hide.
    std::vector<std::unique_ptr<BattlingUnit>> m_unitRecords;
    std::vector<std::unique_ptr<BattlingPet>> m_petRecords;
    int m_battleSerial = 0;
    int m_sidesThisLevel = 0;
    int m_lastOpenedForm = 0;
    int m_openedFormCount = 0;
    plat::Vector3 m_playerStartPos;
    std::map<int, EntityBall*> m_guideDropBalls;  // the collect-ball tutorial's copy
    plat::DateTime m_currentDay = plat::DateTime::MinValue();
    float m_secondLock = 0;
};

}  // namespace Varnel
