#pragma once

#include <functional>

#include "GameMain/Scripts/Utility/BIorF.h"

namespace Varnel {

class BattlingUnit;
class CombatBattle;
class CombatUnit;

// Every hit of a battle ends here, on the unit hit (the target): the base stage (attacker bonuses, defence),
// the final stage (evasion, critical hit, rounding, life steal, returned damage), then the health change,
// which may revive or kill the target and grant kill effects to its killer. Works on CombatUnit only, so it
// runs without entities; every random draw comes from the target's battle (CombatBattle::GetRandom).
class DamagePipeline {
public:
    using Completion = std::function<void()>;

    // Head-shot draw of a projectile hit: a value strictly below the shooter's HeadShotChance.
    static bool IsHeadShot(CombatUnit& target, const BattlingUnit& sourceData);

    // Applies a computed hit. A head shot kills outright (revivals still apply); a unit already dying or
    // dead ignores every further hit.
    static void ReceiveDamage(CombatUnit& target, BIorF& damageValue, bool isHeadShot, int entityId,
                              CombatUnit* sourceEntity);
    // Runs both stages in place (the companion's own pair when it is the target) and applies the hit;
    // `onCompleted` runs exactly once in every case.
    static void ReceiveMeleeDamage(CombatUnit& target, BIorF& damageValue, CombatUnit* sourceEntity,
                                   Completion onCompleted, bool isDotDamage);

    // The two stages; the companion's pair is used instead when the target is the companion.
    static void ComputeDamage(CombatUnit& target, BIorF& damageValue, BattlingUnit& sourceData,
                              CombatUnit* sourceEntity, bool isDotDamage);
    static void ComputeBaseDamage(CombatUnit& target, BIorF& damageValue, BattlingUnit& sourceEntityData,
                                  CombatUnit* sourceEntity);
    static void ComputeFinalDamage(CombatUnit& target, BIorF& damageValue, BattlingUnit& sourceData,
                                   CombatUnit* sourceEntity, bool isDotDamage);
    static void ComputeDogBaseDamage(CombatUnit& target, BIorF& damageValue, BattlingUnit& sourceEntityData,
                                     CombatUnit* sourceEntity);
    static void ComputeDogFinalDamage(CombatUnit& target, BIorF& damageValue, BattlingUnit& sourceData,
                                      CombatUnit* sourceEntity, bool isDotDamage);

    static bool IsEvasion(CombatUnit& target, bool isDotDamage);
    static bool IsDogEvasion(CombatUnit& target, bool isDotDamage);
    static bool IsCrit(CombatUnit& target, const BattlingUnit& sourceUnit, CombatUnit* sourceEntity);
    static bool IsDogCrit(CombatUnit& target, const BattlingUnit& sourceData);
    static bool IsArmorPierce(CombatUnit& target, const BattlingUnit& sourceData);

    // Revives the unit when it has a revival left, else starts its death: paused at once, removed from the
    // battle 0.05 s later with its killer's kill effects, then `onComplete`. A revival runs `onComplete` too.
    static void UnitDie(CombatUnit& unit, CombatUnit* sourceEntity, Completion onComplete);
    // Kill effects of a dying enemy on its killer (the hero, when the killer is its companion).
    static void SetEnemyKillAttr(CombatUnit& dyingUnit, CombatUnit* sourceEntity);
    // Heal by a percent of max health, with a Heal text (kill effects and wave-end heals).
    static void HealByPercent(CombatUnit& unit, float percent);
    // When the unit is an enemy: the summed health of the battle's enemies, broadcast.
    static void ComputeAllEnemiesCurrentHealth(CombatUnit& unit);

    static void BroadcastEnemyHealth(CombatBattle& battle);
    // 0.06 s after a hit on an enemy (real time).
    static void ScheduleEnemyHealthBroadcast(CombatUnit& target);

    // The share of an attack that always passes a defence it cannot break.
    static constexpr float kDefenceFloorShare = 0.233f;
    static constexpr float kDeathDelay = 0.05f;
    static constexpr float kBroadcastDelay = 0.06f;
};

}  // namespace Varnel
