/*
 * Works out what a hit does to a unit and carries the result through to death. ReceiveMeleeDamage
 * runs a base stage (bonuses, defence, hit counters) and a final stage (evasion, critical hit,
 * life steal, returned damage), then subtracts the value; ReceiveDamage subtracts a value without
 * running stages. Health at or below zero leads to UnitDie, which either revives the unit or
 * schedules its removal and the killer's rewards. The stages change the damage value in place and
 * share counters kept on the two units, so their order matters.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/DamagePipeline.h"

#include <algorithm>
#include <cmath>

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatBattle.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatUnit.h"
#include "GameMain/Scripts/Level/BattlingPet.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"

namespace Varnel {

namespace {

// A fresh uniform draw in [0, 1], both ends included.
float Draw(CombatUnit& target) {
    return target.Battle().RandomValue();
}

// Equal up to a millionth of the larger magnitude, with a tiny absolute floor.
bool Approximately(float a, float b) {
    // The tolerance grows with the values: near 100 it is about 0.0001, so health that differs
    // from the maximum by float error still counts as full.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.401298e-45f * 8);
}

void RoundUp(BIorF& value) {
    value.f = std::ceil(value.f);
}

// A critical hit multiplies by the factor; either way the float half is rounded up and the hit shown.
void ShowHit(CombatUnit& target, BIorF& damageValue, bool critical, float criticalFactor) {
    // Multiplying before rounding matters: 10.2 with a factor of 1.5 gives 15.3 and becomes 16,
    // while rounding first would give 11 * 1.5 = 16.5 and then 17.
    if (critical) damageValue *= BIorF(criticalFactor);
    RoundUp(damageValue);
    target.CreateAttackText(damageValue,
                            critical ? EnumAttackTextType::Critical : EnumAttackTextType::Normal);
}

// Accepts null, so a hit without a source simply matches no kind.
bool IsKind(const CombatUnit* unit, CombatUnitKind kind) {
    return unit && unit->GetCombatKind() == kind;
}

// The shield cycle of the shield hero and of its companion: a hit is counted after the evasion test (an
// evaded hit lowers the shield and does not count), and the third counted hit raises the shield, which
// then swallows the next hit.
void CountShieldCycleHit(CombatUnit& target, bool evaded) {
    if (evaded) {
        target.StopShieldAnim();
        // Cancels the addition below, so an evaded hit leaves the count where it was.
        target.attackedCount -= 1;
    }
    // Three counted hits see 0, 1 and 2 here. Clearing the count when the shield rises starts the
    // next cycle from 0.
    const int before = target.attackedCount;
    target.attackedCount += 1;
    if (before == 2 && target.GetUnitData()->IsBlock()) {
        target.PlayShiedAnim();
        target.attackedCount = 0;
    }
}

void RunOnce(DamagePipeline::Completion& completion) {
    if (!completion) return;
    // The callback is taken out and the holder emptied before the call, so a repeated call, even
    // from inside the callback, finds nothing to run.
    DamagePipeline::Completion run = std::move(completion);
    completion = nullptr;
    run();
}

}  // namespace

// The strict comparison means a chance of 0 never succeeds.
bool DamagePipeline::IsHeadShot(CombatUnit& target, const BattlingUnit& sourceData) {
    return Draw(target) < sourceData.HeadShotChance();
}

bool DamagePipeline::IsArmorPierce(CombatUnit& target, const BattlingUnit& sourceData) {
    return Draw(target) < sourceData.ArmorPierceChance();
}

// Damage over time cannot be evaded and uses no draw. Otherwise the tests run in order: the block
// on the first attacks of a wave, the evasion chance, the shield hero's raised shield, and the
// fire hero's remaining charges.
bool DamagePipeline::IsEvasion(CombatUnit& target, bool isDotDamage) {
    if (isDotDamage) return false;
    const BattlingUnit& record = *target.GetUnitData();
    if (target.isBlockFirstAttackEachWave && record.IsBlockFirstAttackEachWave()) return true;
    if (Draw(target) <= record.EvasionChance()) return true;
    if (IsKind(&target, CombatUnitKind::Rexx) && target.IsShieldShowing() && record.IsBlock()) return true;
    return IsKind(&target, CombatUnitKind::Sunna) && target.dodgeCount > 0;
}

// The companion has no evasion by chance: it needs both the block attribute and a visible shield.
bool DamagePipeline::IsDogEvasion(CombatUnit& target, bool isDotDamage) {
    return !isDotDamage && target.GetUnitData()->IsBlock() && target.IsShieldShowing();
}

// The draw is made even when the critical hit is guaranteed. ComputeBaseDamage has already counted
// the current attack, so with a step of 3 the attacks 3, 6 and 9 are critical; a chance of 1
// passes for each draw up to 1.
bool DamagePipeline::IsCrit(CombatUnit& target, const BattlingUnit& sourceUnit, CombatUnit* sourceEntity) {
    const float v = Draw(target);
    float chance = sourceUnit.CriticalChance();
    if (target.IsEnemy() && sourceEntity && sourceEntity->GetUnitData()) {
        const BattlingUnit& own = *sourceEntity->GetUnitData();
        // A count step of 0 gives a NaN remainder, which never matches.
        if (own.IsCritEachSpecificalAttack() &&
            std::fmod(static_cast<float>(sourceEntity->playerAttackCount), own.AttackCountCirt()) == 0) {
            chance = 1;
        }
    }
    return v <= chance;
}

bool DamagePipeline::IsDogCrit(CombatUnit& target, const BattlingUnit& sourceData) {
    return Draw(target) <= sourceData.PetCritChance();
}

// The choice depends on the target. A hit dealt by the companion to another unit takes the
// ordinary stages, and the final one then recognises it as the source.
void DamagePipeline::ComputeDamage(CombatUnit& target, BIorF& damageValue, BattlingUnit& sourceData,
                                   CombatUnit* sourceEntity, bool isDotDamage) {
    if (IsKind(&target, CombatUnitKind::RexxDog)) {
        ComputeDogBaseDamage(target, damageValue, sourceData, sourceEntity);
        ComputeDogFinalDamage(target, damageValue, sourceData, sourceEntity, isDotDamage);
    } else {
        ComputeBaseDamage(target, damageValue, sourceData, sourceEntity);
        ComputeFinalDamage(target, damageValue, sourceData, sourceEntity, isDotDamage);
    }
}

// Attack bonuses multiply one another: 0.2 for the first attack and 0.5 for full health give 1.2 *
// 1.5 = 1.8 times the damage. Defence is applied after all of them, and the counters for the hit
// move even if the final stage then finds it evaded.
void DamagePipeline::ComputeBaseDamage(CombatUnit& target, BIorF& damageValue, BattlingUnit& sourceEntityData,
                                       CombatUnit* sourceEntity) {
    BattlingUnit& targetData = *target.GetUnitData();
    const BattlingUnit& s = sourceEntityData;
    const float def = targetData.Defense();
    float red = targetData.DamageReduction();
    float pen = s.ArmorPenetration();

    if (target.IsEnemy()) {
        if (sourceEntity) {
            // Read before the counter below is raised; the other way round, the first attack of a
            // wave would never be recognised.
            if (sourceEntity->attackCountEachWave == 0 && s.IsAddAttackEachWaveFirstAttack()) {
                damageValue *= BIorF(s.AttackAdditionEachWaveFirstAttack() + 1);
            }
            if (s.IsAddAttackWhenFullUp() &&
                Approximately(sourceEntity->health.f, sourceEntity->maxHealth.f)) {
                damageValue *= BIorF(s.AttackAdditionWhenFullHp() + 1);
            }
            sourceEntity->attackCountEachWave += 1;
            if (s.IsAddAttackWhenHpAbove() &&
                sourceEntity->health.f >= s.HpCriticalWhenAbove() * sourceEntity->maxHealth.f) {
                damageValue *= BIorF(s.AttackAdditionWhenHpAbove() + 1);
            }
        }
    } else if (targetData.IsDamageReductionWhenHpLow() &&
               target.health.f <= targetData.HpCriticalValue() * target.maxHealth.f) {
        // Added to a local copy, so the extra reduction ends by itself once health is above the
        // threshold again.
        red += targetData.DamageReductionPercentWhenHpLow();
    }

    // Drawn on every hit; only the gunslinger's pierce ignores defence.
    if (IsArmorPierce(target, s) && IsKind(sourceEntity, CombatUnitKind::Cowboy)) pen = 1;

    // The stored value is a fraction: 0.5 makes the hit 1.5 times as strong.
    if (s.AttackAddedNextWave() > 0) {
        damageValue = BIorF(damageValue.f) * BIorF(s.AttackAddedNextWave() + 1);
    }
    if (sourceEntity && sourceEntity->GetUnitData() && sourceEntity->GetUnitData()->IsDoubleDamage() &&
        sourceEntity->health.f <= 0.5f * sourceEntity->maxHealth.f) {
        damageValue = BIorF(2 * damageValue.f);
    }

    const float d = damageValue.f;
    // If defence after penetration would consume the whole hit, a fixed share of the damage is
    // used instead, lowered by the target's reduction. Otherwise defence is subtracted: damage
    // 100, defence 40, penetration 0.25 and reduction 0.1 give 100 - 40 * 0.9 * 0.75 = 73. With
    // penetration at 1 nothing is subtracted from a positive hit.
    if (d - (1 - pen) * target.defense.f <= 0) {
        damageValue = damageValue * (BIorF(kDefenceFloorShare) * BIorF(1 - red));
    } else {
        damageValue = BIorF(std::max(0.0f, d - def * (1 - red) * (1 - pen)));
    }

    if (target.IsEnemy()) {
        if (sourceEntity) sourceEntity->playerAttackCount += 1;
    } else {
        target.attackedCountEachWave += 1;
        // The count already includes this hit. With one blocked attack per wave, hit 1 gives 1 >=
        // 1 and sets the flag, and hit 2 gives 1 >= 2 and clears it. IsEvasion reads the flag in
        // the final stage of the same hit.
        target.isBlockFirstAttackEachWave =
            targetData.BlockFirstAttackCountEachWave() >= static_cast<float>(target.attackedCountEachWave);
    }
}

// Decides how the hit ends and shows it. An evasion sets the damage to 0, a companion's bite or a
// critical hit stops after its text, and an ordinary hit goes on to life steal and returned
// damage.
void DamagePipeline::ComputeFinalDamage(CombatUnit& target, BIorF& damageValue, BattlingUnit& sourceData,
                                        CombatUnit* sourceEntity, bool isDotDamage) {
    BattlingUnit& targetData = *target.GetUnitData();
    // Decided before the shield cycle is advanced. If the count came first, the third hit would
    // raise the shield and then be swallowed by it, instead of the hit after it.
    const bool evaded = IsEvasion(target, isDotDamage);
    if (IsKind(&target, CombatUnitKind::Rexx)) CountShieldCycleHit(target, evaded);
    if (evaded) {
        damageValue = BIorF(0);
        EnumAttackTextType text = EnumAttackTextType::Miss;
        // A charge is spent whichever test caused the evasion. Taking the last one sets off the
        // volatile explosion, if the record has it, and then the shield's closing animation.
        if (IsKind(&target, CombatUnitKind::Sunna) && target.dodgeCount >= 1) {
            target.dodgeCount -= 1;
            if (target.dodgeCount == 0) {
                if (targetData.IsVolatileFireShied()) target.ComputeVolatileFireShieldDamage();
                target.PlayFireShieldBoom();
            }
            text = EnumAttackTextType::Absorb;
        }
        target.CreateAttackText(BIorF(1), text);
        return;
    }

    if (IsKind(sourceEntity, CombatUnitKind::RexxDog)) {
        // The companion's bites: its own critical roll, no life steal, no returned damage.
        ShowHit(target, damageValue, IsDogCrit(target, sourceData), sourceData.CriticalFactor());
        return;
    }

    if (IsCrit(target, sourceData, sourceEntity)) {
        // A critical hit neither steals life nor returns damage.
        ShowHit(target, damageValue, true, sourceData.CriticalFactor());
        return;
    }

    // Rounded first, so life steal and returned damage are based on the value that is taken from
    // the target's health.
    RoundUp(damageValue);
    const bool volley = sourceData.ProjectileNumber() > 1 && sourceEntity;
    if (volley) {
        // The text of a volley shows a running total: with 12 damage per projectile the third one
        // shows 36, while the damage applied stays 12. A hit outside a volley sets the index back
        // to 0.
        sourceEntity->ballisticIndex += 1;
        target.CreateAttackText(damageValue * BIorF(sourceEntity->ballisticIndex),
                                EnumAttackTextType::Normal);
    } else {
        if (sourceEntity) sourceEntity->ballisticIndex = 0;
        target.CreateAttackText(damageValue, EnumAttackTextType::Normal);
    }

    if (!sourceEntity) return;
    if (sourceData.LifeStealAmount() > 0) {
        // An amount of 0.1 on 30 damage steals 3. The result is capped at the record's maximum and
        // written to both the record and the working copy; the text shows the amount before the
        // cap.
        const float stolen = sourceData.LifeStealAmount() * damageValue.f;
        const float healed = std::min(sourceData.MaxHealth(), sourceEntity->health.f + stolen);
        sourceData.SetHealth(healed);
        sourceEntity->health = BIorF(healed);
        sourceEntity->SetHealthPreference();
        const float shown = volley ? stolen * sourceEntity->ballisticIndex : stolen;
        sourceEntity->CreateAttackText(BIorF(shown), EnumAttackTextType::Heal);
    }
    if (targetData.ReturnDamagePercentage() > 0) {
        // 0.2 of 50 damage sends 10 back. It goes through ReceiveDamage, which runs no stages, so
        // it cannot be evaded or returned again.
        const float returned = targetData.ReturnDamagePercentage() * damageValue.f;
        BIorF returnedValue(returned);
        // The source names itself as the killer, so a death by returned damage grants no kill effects.
        sourceEntity->ReceiveDamage(returnedValue, false, 0, sourceEntity);
        sourceEntity->CreateAttackText(BIorF(returned), EnumAttackTextType::Normal);
    }
}

// The attacker's bonuses and hit counters play no part here; just its penetration does. Damage 50
// against pet defence 20, with penetration 0.5 and reduction 0.1, gives 50 - 0.5 * (0.9 * 20) =
// 41, and the fixed share applies when defence would take everything. A companion without its own
// record counts as having no defence or reduction.
void DamagePipeline::ComputeDogBaseDamage(CombatUnit& target, BIorF& damageValue,
                                          BattlingUnit& sourceEntityData, CombatUnit*) {
    const BattlingPet* pet = target.GetPetData();
    const float petDefense = pet ? pet->Defense() : 0;
    const float petReduction = pet ? pet->DamageReduction() : 0;
    // ArmorPenetration is already a fraction (equipment adds percent / 100).
    const float p = 1 - sourceEntityData.ArmorPenetration();
    const float r = 1 - petReduction;
    if (damageValue.f - p * target.defense.f <= 0) {
        damageValue = damageValue * BIorF(kDefenceFloorShare * r);
    } else {
        damageValue = BIorF(std::max(0.0f, damageValue.f - p * (r * petDefense)));
    }
}

// There is no life steal and no returned damage on this path.
void DamagePipeline::ComputeDogFinalDamage(CombatUnit& target, BIorF& damageValue, BattlingUnit& sourceData,
                                           CombatUnit*, bool isDotDamage) {
    plat::Console::Log("attackedCount: {}", target.attackedCount);
    const bool evaded = IsDogEvasion(target, isDotDamage);
    if (evaded) {
        damageValue = BIorF(0);
        target.CreateAttackText(BIorF(1), EnumAttackTextType::Block);
    } else {
        // Passing no source leaves out the guaranteed critical hit on a set attack count; the
        // plain chance remains.
        ShowHit(target, damageValue, IsCrit(target, sourceData, nullptr), sourceData.CriticalFactor());
        plat::Console::Log("finalDamageValue: {}", plat::DotNetFormat::General(damageValue.f));
    }
    // Counted last, so the hit that raises the shield still does its damage and the next one is
    // blocked.
    CountShieldCycleHit(target, evaded);
}

// Takes the value as final, so bonuses, defence and evasion must already be in it. Apart from the
// head shot, damage is ignored once health is at zero.
void DamagePipeline::ReceiveDamage(CombatUnit& target, BIorF& damageValue, bool isHeadShot, int,
                                   CombatUnit* sourceEntity) {
    // A unit dies once: nothing reaches it between its lethal hit and its removal.
    if (target.isEntityDie) return;
    // A head shot ignores the damage value and the remaining health, but the unit can still be
    // revived in UnitDie.
    if (isHeadShot) {
        target.CreateAttackText(BIorF(1), EnumAttackTextType::HeadShot);
        target.health = BIorF(0);
        UnitDie(target, sourceEntity, nullptr);
    } else {
        if (target.health.f <= 0) return;
        // A negative value would otherwise heal the target.
        if (damageValue.f < 0) damageValue = BIorF(0);
        target.health = target.health - damageValue;
        if (target.health.f <= 0) {
            UnitDie(target, sourceEntity, nullptr);
        } else {
            target.SetHealthPreference();
        }
    }
    ScheduleEnemyHealthBroadcast(target);
}

void DamagePipeline::ComputeAllEnemiesCurrentHealth(CombatUnit& unit) {
    if (unit.IsEnemy()) BroadcastEnemyHealth(unit.Battle());
}

// The sum is taken when this runs, not when it was scheduled, so it includes hits that landed
// during the delay. The total is never reported below 0.
void DamagePipeline::BroadcastEnemyHealth(CombatBattle& battle) {
    float sum = 0;
    for (CombatUnit* enemy : battle.GetEnemyUnits()) sum += enemy->health.f;
    battle.OnEnemyHealthChanged(battle.GetEnemyMaxHealth(), std::max(0.0f, sum));
}

void DamagePipeline::ScheduleEnemyHealthBroadcast(CombatUnit& target) {
    if (!target.IsEnemy()) return;
    // Tied to the battle, not to the unit: the broadcast after a kill must outlive the dead enemy.
    CombatBattle& battle = target.Battle();
    // The battle is captured by reference, so it must still exist when the call runs, or drop the
    // call.
    battle.DelayedCall(nullptr, kBroadcastDelay, [&battle] { BroadcastEnemyHealth(battle); });
}

// Every early exit runs the completion itself; a lethal hit hands it to UnitDie instead.
void DamagePipeline::ReceiveMeleeDamage(CombatUnit& target, BIorF& damageValue, CombatUnit* sourceEntity,
                                        Completion onCompleted, bool isDotDamage) {
    BattlingUnit* sourceData = sourceEntity ? sourceEntity->GetUnitData() : nullptr;
    if (!sourceData || !target.GetUnitData()) {
        plat::Console::LogError("ReceiveMeleeDamage: a hit without a source or target record is dropped.");
        RunOnce(onCompleted);
        return;
    }
    // A unit already down takes no part in the hit (no text, no draw, no counter of the attacker moved); the
    // action still ends in its one completion.
    if (target.IsDown()) {
        RunOnce(onCompleted);
        return;
    }
    // Life steal and returned damage reach the attacker inside this call, before the target loses
    // health below.
    ComputeDamage(target, damageValue, *sourceData, sourceEntity, isDotDamage);
    if (damageValue.f < 0) damageValue = BIorF(0);
    target.health = target.health - damageValue;
    if (target.health.f <= 0) {
        // The completion moves along with the death: it runs at once if the unit is revived, and
        // after the death delay otherwise.
        UnitDie(target, sourceEntity, std::move(onCompleted));
    } else {
        target.SetHealthPreference();
        RunOnce(onCompleted);
    }
    ScheduleEnemyHealthBroadcast(target);
}

// Spends one way of coming back per death, in a fixed order: extra lives, then revives, then the
// bear's extra life. Extra lives restore full health, while a revive restores a fraction, for
// example 0.5 of 200 gives 100. A revived unit never reaches the kill rewards.
void DamagePipeline::UnitDie(CombatUnit& unit, CombatUnit* sourceEntity, Completion onComplete) {
    BattlingUnit& record = *unit.GetUnitData();
    bool revived = true;
    if (record.ExtraLife() > 0) {
        record.SetExtraLife(record.ExtraLife() - 1);
        unit.health = BIorF(record.MaxHealth());
    } else if (record.ReviveCount() > 0) {
        record.SetReviveCount(record.ReviveCount() - 1);
        unit.health = BIorF(record.MaxHealth() * record.ReviveWithHpAmount());
    } else if (record.BearExtraLife() > 0) {
        record.SetBearExtraLife(record.BearExtraLife() - 1);
        unit.health = BIorF(record.MaxHealth());
    } else {
        revived = false;
    }
    if (revived) {
        unit.SetHealthPreference();
        unit.PlayReviveAnim();
        RunOnce(onComplete);
        return;
    }

    unit.Pause();
    // Set at once, not in the delayed action, because this flag keeps further hits away during the
    // delay and so prevents a second death.
    unit.isEntityDie = true;
    CombatBattle& battle = unit.Battle();
    // The order inside matters. The death effect needs the unit in place, the rewards follow the
    // removal so that the enemy list can already be without this unit, and the completion ends the
    // action after both. The unit object must outlive RemoveUnit, since the rewards still read it.
    battle.DelayedCall(&unit, kDeathDelay, [&unit, &battle, sourceEntity, onComplete]() mutable {
        unit.Pause();
        battle.CreateDeathUnitEntity(unit);
        unit.isEntityDie = true;
        plat::Console::Log("UnitDie");
        battle.RemoveUnit(unit);
        SetEnemyKillAttr(unit, sourceEntity);
        RunOnce(onComplete);
    });
}

// Shares the cap of the heal cards, while the text shows the full percentage even when part of it
// was cut off.
void DamagePipeline::HealByPercent(CombatUnit& unit, float percent) {
    unit.cardEffectHandlers.HandleHeal(percent);
    unit.CreateAttackText(BIorF(unit.maxHealth.f * percent / 100), EnumAttackTextType::Heal);
}

// Rewards the killer of an enemy. The killer's total is raised before the remainder tests, so a
// step of 5 pays out on kills 5, 10 and 15, and a step of 0 never matches.
void DamagePipeline::SetEnemyKillAttr(CombatUnit& dyingUnit, CombatUnit* sourceEntity) {
    if (!dyingUnit.IsEnemy() || !sourceEntity) return;
    // The companion shares the hero's record: its kills count for the hero, once.
    CombatUnit* killer =
        IsKind(sourceEntity, CombatUnitKind::RexxDog) ? sourceEntity->GetPetOwner() : sourceEntity;
    if (!killer || !killer->GetUnitData()) return;
    BattlingUnit& record = *killer->GetUnitData();

    // The extra attack is granted just when the battle still lists an enemy to use it on.
    if (!dyingUnit.Battle().GetEnemyUnits().empty() && record.IsFury()) killer->canAttackOnceMore = true;
    if (record.IsHealOnKill()) HealByPercent(*killer, record.HealOnKillPercentage());
    if (record.IsAttackEachKill() && killer->attackEachKillAddition < record.AttackEachKillAdditionMax()) {
        killer->attackEachKillAddition += record.AttackEachKillAddition();
        // Computed from the base, so gains add up without compounding: two kills at 0.1 give 1.2
        // times the base attack.
        record.SetAttack(record.BaseAttack() * (1 + killer->attackEachKillAddition));
    }
    killer->killedEnemyCount += 1;
    if (record.IsHealAfterKillFixedEnemy() &&
        std::fmod(killer->killedEnemyCount, record.KillAmountAfterKillFixedEnemy()) == 0) {
        HealByPercent(*killer, record.HealAmountAfterKillFixedEnemy());
    }
    if (record.IsAddMaxHealthAfterKillFixedEnemy() &&
        std::fmod(killer->killedEnemyCount, record.AddMaxHealthKillAmountAfterKillFixedEnemy()) == 0) {
        // Goes through the card handler, so the amount is a whole percentage and the killer keeps
        // its share of health.
        killer->cardEffectHandlers.HandleMaxHealth(record.AddMaxHealthAmountAfterKillFixedEnemy());
    }
}

}  // namespace Varnel
