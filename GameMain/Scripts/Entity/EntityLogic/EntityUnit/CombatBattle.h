#pragma once

#include <functional>
#include <vector>

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "platform/core/Random.h"

namespace Varnel {

class CombatUnit;

// What the damage pipeline and the effect tables need of the running battle. The battle controller
// implements it; every operation has a default that works without one (the game's random source, real-time
// delayed calls, events through the event pool, the profile), so a unit without a battle still fights.
class CombatBattle {
public:
    virtual ~CombatBattle() = default;

    // The random source of the battle's draws.
    virtual plat::Random& GetRandom();
    // One fresh draw of the pipeline: uniform in [0, 1], both ends included, from GetRandom().
    virtual float RandomValue();
    // Runs `action` after `seconds` of real time. A battle may drop the call when `owner` is hidden first;
    // calls without an owner (the enemy-health broadcast) need only the battle.
    virtual void DelayedCall(CombatUnit* owner, float seconds, std::function<void()> action);

    // Death of a unit, 0.05 s after its lethal hit: the death effect below it, then its removal.
    virtual void CreateDeathUnitEntity(CombatUnit& unit);
    virtual void RemoveUnit(CombatUnit& unit);

    // The battle's enemies (enemyUnitsDic, in slot order) and the wave's summed max health.
    virtual std::vector<CombatUnit*> GetEnemyUnits();
    virtual float GetEnemyMaxHealth();
    // The summed enemy health changed (fires EnemyHealthChangeEventArgs).
    virtual void OnEnemyHealthChanged(float enemyMaxHealth, float currentEnemyHealth);

    // A starting-balls card gave `unit` a new total (fires ChangeStartingBallsEventArgs).
    virtual void OnStartingBallsChanged(CombatUnit& unit, float startingBalls);
    // The extra-pet card: one more pet for the hero.
    virtual void CreatePetUnit(int unitId, int petId, int petCount, bool isCardEffect);
    // The pet id of a hero's character row; 0 without a row.
    virtual int GetPetId(int heroId);
    // The profile's current chapter (defence cards scale with it).
    virtual int GetCurrentChapter();
    // The profile's per-battle equipment reward bonuses.
    virtual void SetEquipBuffAward(Data::EquipBuffAward award, float value);

    // The battle used for units that have none.
    static CombatBattle& Default();
};

}  // namespace Varnel
