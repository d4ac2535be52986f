/*
 * Turns an equipment attribute and its two values into changes to one unit's record. The
 * constructor binds the handlers to their keys; AddEquipQualityBuff later looks up the key, checks
 * that the unit has a record and runs the handler, which writes through Record(). Some handlers
 * add to the number already stored, so several sources stack, while others pass the setter the new
 * value alone. The drop handlers also report their number to the battle. Nothing here remembers
 * what was applied, so an attribute passed twice runs its handler twice.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EquipEffectTable.h"

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CardEffectTable.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatBattle.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatUnit.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "platform/core/Log.h"

namespace Varnel {

using Data::EnumEquipQualityAttr;
using Data::EquipBuffAward;

namespace {

// Shares the card effects' conversion, so both tables read a percentage the same way. Handlers
// that skip it pass on the raw value.
float Percent(float value) {
    return CardEffectTable::Percent(value);
}

}  // namespace

// Only binds the handlers. The unit's record is not read here, so it may still be missing at this
// point.
EquipEffectTable::EquipEffectTable(CombatUnit& unit) : m_unit(unit) {
    InitEquipEffectHandler();
}

// The add helper wraps a member pointer in a closure that holds this, so the map can call the
// method on this table. A new attribute needs a line here, or AddEquipQualityBuff ignores it; a
// key listed twice would keep the later handler.
void EquipEffectTable::InitEquipEffectHandler() {
    auto add = [this](EnumEquipQualityAttr key, void (EquipEffectTable::*handler)(float, float)) {
        m_handlers[key] = [this, handler](float value1, float value2) { (this->*handler)(value1, value2); };
    };
    using T = EquipEffectTable;
    add(EnumEquipQualityAttr::CritChance, &T::HandleCritChanceEffect);
    add(EnumEquipQualityAttr::CritDamage, &T::HandleCritDamageEffect);
    add(EnumEquipQualityAttr::EvasionChance, &T::HandleEvasionChanceEffect);
    add(EnumEquipQualityAttr::ArmorPenetration, &T::HandleArmorPenetrationEffect);
    add(EnumEquipQualityAttr::LifeSteal, &T::HandleLifeStealEffect);
    add(EnumEquipQualityAttr::ReturnDamage, &T::HandleReturnDamageEffect);
    add(EnumEquipQualityAttr::ExtraBullet, &T::HandleExtraBulletEffect);
    add(EnumEquipQualityAttr::InstantKillChance, &T::HandleInstantKillChance);
    add(EnumEquipQualityAttr::AtkForBoss, &T::HandleAtkForBoss);
    add(EnumEquipQualityAttr::BlockFirstAttack, &T::HandleBlockFirstAttack);
    add(EnumEquipQualityAttr::HealWaveEnd, &T::HandleHealWaveEndEffect);
    add(EnumEquipQualityAttr::Attack_1, &T::HandleAttack1Effect);
    add(EnumEquipQualityAttr::CritChance_1, &T::HandleCritChance1Effect);
    add(EnumEquipQualityAttr::DamageReduction, &T::HandleDamageReductionEffect);
    add(EnumEquipQualityAttr::CritChance_2, &T::HandleCritChance2Effect);
    add(EnumEquipQualityAttr::Attack_2, &T::HandleAttack2Effect);
    add(EnumEquipQualityAttr::Attack_3, &T::HandleAttack3Effect);
    add(EnumEquipQualityAttr::Heal_1, &T::HandleHeal1Effect);
    add(EnumEquipQualityAttr::Attack_4, &T::HandleAttack4Effect);
    add(EnumEquipQualityAttr::Heal_2, &T::HandleHeal2Effect);
    add(EnumEquipQualityAttr::Hp_1, &T::HandleHp1Effect);
    add(EnumEquipQualityAttr::CoinDrop, &T::HandleCoinDropEffect);
    add(EnumEquipQualityAttr::BlurPrintDrop, &T::HandleBluePrintDropEffect);
    add(EnumEquipQualityAttr::RareKeyDrop, &T::HandleRareKeyDropEffect);
    add(EnumEquipQualityAttr::EpicKeyDrop, &T::HandleEpicKeyDropEffect);
    add(EnumEquipQualityAttr::SkillSelectStart, &T::HandleSkillSelectStartEffect);
    add(EnumEquipQualityAttr::SkillsDiscount, &T::HandleSkillsDiscountEffect);
    add(EnumEquipQualityAttr::ExtraSkillSelectChance, &T::HandleExtraSkillSelectChanceEffect);
    add(EnumEquipQualityAttr::FreeSkill, &T::HandleFreeSkillEffect);
    add(EnumEquipQualityAttr::ExtraBall_1, &T::HandleExtraBall1Effect);
    add(EnumEquipQualityAttr::ExtraBall_2, &T::HandleExtraBall2Effect);
    add(EnumEquipQualityAttr::BallsInCup, &T::HandleBallsInCupEffect);
    add(EnumEquipQualityAttr::BallDropChance, &T::HandleBallDropChanceEffect);
    add(EnumEquipQualityAttr::ReviveHp, &T::HandleReviveHpEffect);
}

void EquipEffectTable::AddEquipQualityBuff(EnumEquipQualityAttr effectType, float value1, float value2) {
    // The lookup comes before the record check, so an attribute without a handler logs nothing,
    // even on a unit that has no record.
    auto it = m_handlers.find(effectType);
    if (it == m_handlers.end()) return;
    if (!m_unit.GetUnitData()) {
        plat::Console::LogError("Equipment attribute {} reached a unit without a record.",
                                Data::EnumName(effectType));
        return;
    }
    it->second(value1, value2);
}

// Dereferences without a check, relying on the one in AddEquipQualityBuff. Code that calls a
// handler directly must make sure that the unit has a record.
BattlingUnit& EquipEffectTable::Record() const {
    return *m_unit.GetUnitData();
}

// Reads, adds and writes back, so bonuses stack: a stored 0.1 and a converted 0.05 make 0.15. The
// handlers down to HandleAtkForBoss work the same way.
void EquipEffectTable::HandleCritChanceEffect(float value1, float) {
    Record().SetCriticalChance(Record().CriticalChance() + Percent(value1));
}

void EquipEffectTable::HandleCritDamageEffect(float value1, float) {
    Record().SetCriticalFactor(Record().CriticalFactor() + Percent(value1));
}

void EquipEffectTable::HandleEvasionChanceEffect(float value1, float) {
    Record().SetEvasion(Record().EvasionChance() + Percent(value1));
}

void EquipEffectTable::HandleArmorPenetrationEffect(float value1, float) {
    Record().SetArmorPenetration(Record().ArmorPenetration() + Percent(value1));
}

void EquipEffectTable::HandleLifeStealEffect(float value1, float) {
    Record().SetLifeStealAmount(Record().LifeStealAmount() + Percent(value1));
}

void EquipEffectTable::HandleReturnDamageEffect(float value1, float) {
    Record().SetReturnDamagePercentage(Record().ReturnDamagePercentage() + Percent(value1));
}

// value1 is a number of projectiles, not a percentage, so it is added unconverted: 1 stored and 2
// given make 3.
void EquipEffectTable::HandleExtraBulletEffect(float value1, float) {
    Record().SetProjectileNumber(Record().ProjectileNumber() + value1);
}

void EquipEffectTable::HandleInstantKillChance(float value1, float) {
    Record().SetHeadShotChance(Record().HeadShotChance() + Percent(value1));
}

void EquipEffectTable::HandleAtkForBoss(float value1, float) {
    Record().SetAttackForBossAddition(Record().AttackForBossAddition() + Percent(value1));
}

// Sets a flag together with its number, a pairing that many handlers below repeat. value1 is a
// count and stays unconverted.
void EquipEffectTable::HandleBlockFirstAttack(float value1, float) {
    Record().SetBlockFirstAttackEachWave(true);
    Record().SetBlockFirstAttackCountEachWave(value1);
}

void EquipEffectTable::HandleHealWaveEndEffect(float value1, float) {
    Record().SetHealEachEndWave(true);
    Record().SetHealAdditionEachEndWave(value1);
}

// Passes the converted value alone, without reading what the record holds, unlike the adding
// handlers above.
void EquipEffectTable::HandleAttack1Effect(float value1, float) {
    Record().SetAddAttackEachWaveFirstAttack(true);
    Record().SetAttackAdditionEachWaveFirstAttack(Percent(value1));
}

void EquipEffectTable::HandleCritChance1Effect(float value1, float) {
    Record().SetAddCritChanceEachWaveEnd(true);
    Record().SetCritChanceAdditionEachWaveEnd(Percent(value1));
}

// value1 is the reduction and value2 the health limit below which it counts. HandleAttack3Effect
// takes its limit and bonus in the opposite order.
void EquipEffectTable::HandleDamageReductionEffect(float value1, float value2) {
    Record().SetDamageReductionWhenHpLow(true);
    Record().SetDamageReductionPercentWhenHpLow(Percent(value1));
    Record().SetHpCriticalValue(Percent(value2));
}

// value1 is a count of attacks, so it goes in raw.
void EquipEffectTable::HandleCritChance2Effect(float value1, float) {
    Record().SetAttackCountCirt(value1);
    Record().SetCritEachSpecificalAttack(true);
}

void EquipEffectTable::HandleAttack2Effect(float value1, float) {
    Record().SetAttackWhenFullHp(true);
    Record().SetAttackAdditionWhenFullHp(Percent(value1));
}

// The health limit comes first and the attack bonus second; swapping them would still compile,
// since both are floats.
void EquipEffectTable::HandleAttack3Effect(float value1, float value2) {
    Record().SetAttackWhenHpAbove(true);
    Record().SetWhenHpCriticalAbove(Percent(value1));
    Record().SetAttackAdditionWhenHpAbove(Percent(value2));
}

void EquipEffectTable::HandleHeal1Effect(float value1, float) {
    Record().SetHealOnKill(true);
    Record().SetHealOnKillPercentage(value1);
}

// value1 is the gain for each kill and value2 the maximum of that gain; both are converted, so
// they stay in the same unit.
void EquipEffectTable::HandleAttack4Effect(float value1, float value2) {
    Record().SetAttackEachKill(true);
    Record().SetAttackEachKillAddition(Percent(value1));
    Record().SetAttackAdditionEachKillMax(Percent(value2));
}

// value1 is the number of kills and value2 the amount healed, although the setters run in the
// other order. Values of 10 and 50 store 10 kills and a heal of 50.
void EquipEffectTable::HandleHeal2Effect(float value1, float value2) {
    Record().SetHealAfterKillFixedEnemy(true);
    Record().SetHealAmountAfterKillFixedEnemy(value2);
    Record().SetKillAmountAfterKillFixedEnemy(value1);
}

// Takes its values in the same order as HandleHeal2Effect, but stores its own kill number, so the
// two rules can need different numbers of kills.
void EquipEffectTable::HandleHp1Effect(float value1, float value2) {
    Record().SetMaxHealthAfterKillFixedEnemy(true);
    Record().SetMaxHealthAmountAfterKillFixedEnemy(value2);
    Record().SetMaxHealthKillAmountAfterKillFixedEnemy(value1);
}

// The same converted number goes to the unit's record and to the battle. A change to one call has
// to be made to the other, or the two would disagree.
void EquipEffectTable::HandleCoinDropEffect(float value1, float) {
    Record().SetCoinAwardAddition(Percent(value1));
    m_unit.Battle().SetEquipBuffAward(EquipBuffAward::Coin, Percent(value1));
}

void EquipEffectTable::HandleBluePrintDropEffect(float value1, float) {
    Record().SetBluePrintAwardAddition(Percent(value1));
    m_unit.Battle().SetEquipBuffAward(EquipBuffAward::BluePrint, Percent(value1));
}

// Reports to both places like the coin handler, but with value1 unconverted in each; the epic key
// handler does the same.
void EquipEffectTable::HandleRareKeyDropEffect(float value1, float) {
    Record().SetRareKeyDropChance(value1);
    m_unit.Battle().SetEquipBuffAward(EquipBuffAward::RareKey, value1);
}

void EquipEffectTable::HandleEpicKeyDropEffect(float value1, float) {
    Record().SetEpicKeyDropChance(value1);
    m_unit.Battle().SetEquipBuffAward(EquipBuffAward::EpicKey, value1);
}

void EquipEffectTable::HandleSkillSelectStartEffect(float value1, float) {
    Record().SetSkillSelectStart(true);
    Record().SetSkillSelectStartCount(value1);
}

// Has no flag to set: the converted number is all that the record gets.
void EquipEffectTable::HandleSkillsDiscountEffect(float value1, float) {
    Record().SetSkillsDiscount(Percent(value1));
}

void EquipEffectTable::HandleExtraSkillSelectChanceEffect(float value1, float) {
    Record().SetExtraSkillSelectChance(value1);
}

void EquipEffectTable::HandleFreeSkillEffect(float value1, float) {
    Record().SetFreeSkillRefreshCount(value1);
    Record().SetFreeSkillRefresh(true);
}

// This and the next two handlers pass plain numbers of balls, each to its own field, so the start,
// wave and cup values do not mix.
void EquipEffectTable::HandleExtraBall1Effect(float value1, float) {
    Record().SetExtraBallsAtChapterStart(value1);
}

void EquipEffectTable::HandleExtraBall2Effect(float value1, float) {
    Record().SetExtraBallsAfterWave(value1);
}

void EquipEffectTable::HandleBallsInCupEffect(float value1, float) {
    Record().SetBallsInCup(value1);
}

// Adds to the stored chance, unlike the ball handlers above, so several sources of this attribute
// stack.
void EquipEffectTable::HandleBallDropChanceEffect(float value1, float) {
    Record().SetDropBallChance(Record().DropBallChance() + Percent(value1));
}

// value1 is the health to revive with, converted, and value2 the number of revives, raw: 50 and 1
// store one revive with Percent(50).
void EquipEffectTable::HandleReviveHpEffect(float value1, float value2) {
    Record().SetReviveCount(value2);
    Record().SetReviveWithHpAmount(Percent(value1));
}

}  // namespace Varnel
