#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatBattle.h"
#include "GameMain/Scripts/Level/BattleState.h"
#include "GameMain/Scripts/Level/LevelBattlingData.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"

namespace plat {
class Entity;
class GameObject;
}  // namespace plat

namespace Varnel {

namespace Data {
class DataPlayer;
}
class EntityLoader;
class EntityUnitLogicBase;
class EntityDataUnit;
class EntityDataBallisticObject;
class EntityDataBoomObject;
class EntityDataFallDown;
class EntityDataBallisticUp;
class EntityDataAttackText;

// The battle controller, one per stay in the level procedure. Its frame: on entry it opens the main screen,
// it keeps the battle state and runs the profile's auto-save countdown every frame. As its entities see it:
// it shows projectiles, texts and effects for them through its entity loader, answers target searches over
// its unit tables, and turns each shot's first hit into the shooter's completion. Every completion handed
// to it runs exactly once: at the first hit, at once when the shot can not be shown, or after a time-out
// when the shot never reports.
class LevelControl : public plat::IReference, public CombatBattle {
public:
    static constexpr float ShotTimeout = 10.0f;  // game seconds

    static LevelControl* Create();
    // The level procedure's controller, with the scene's battlefield and camera objects.
    static LevelControl* Create(plat::GameObject* levelManager, plat::GameObject* cameraControl);
    void Clear() override;

    void OnEnter();
    void OnLeave();
    void Update(float elapseSeconds, float realElapseSeconds);
    void ChangeBattleState(BattleState targetState);
    BattleState battleState() const { return m_battleState; }
    void Pause() { pause = true; }
    void Resume(float speedUpRate);
    void Quick();

    EntityLoader* entityLoader() const { return m_EntityLoader; }
    LevelBattlingData& battlingData() { return *m_LevelBattlingData; }
    const LevelBattlingData& battlingData() const { return *m_LevelBattlingData; }

    plat::Entity* GetEntity(int serialId) const;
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

    // Runs `fn` later, owned by this controller (a unit's hide does not cancel it).
    void Defer(float seconds, std::function<void()> fn, bool realTime = false);

    // What the damage pipeline asks of the battle.
    void DelayedCall(CombatUnit* owner, float seconds, std::function<void()> action) override;
    void CreateDeathUnitEntity(CombatUnit& unit) override;
    void RemoveUnit(CombatUnit& unit) override;
    std::vector<CombatUnit*> GetEnemyUnits() override;
    float GetEnemyMaxHealth() override;

private:
    template <class Logic>
    void ShowProjectile(int entityId, const std::string& logicType, plat::IReference* record,
                        std::function<void()> onComplete, std::function<void(Logic*)> onShown = nullptr);
    // Completion that runs at most once; with a time-out that runs it when nothing else did.
    std::function<void()> Once(std::function<void()> onComplete, int entityId);

    EntityLoader* m_EntityLoader = nullptr;
    std::unique_ptr<LevelBattlingData> m_LevelBattlingData;
    BattleState m_battleState = BattleState::Stop;
    bool pause = false;
    plat::Handle<plat::GameObject> levelManager;
    plat::Handle<plat::GameObject> cameraControl;
    Data::DataPlayer* dataPlayer = nullptr;
};

}  // namespace Varnel
