/*
 * Turns a card key and a number into changes on one unit. The constructor fills a map from key to
 * handler, ChangeBattlingEffectValue looks the key up and runs the handler, and the handler reads
 * the current total from the unit's record, adds the card's value and writes it back. Where the
 * unit holds a working copy or a display of the same figure, the handler refreshes that
 * afterwards, so the record is written first. ApplyToUnits sits in front of this for cards sent to
 * a group whose members may share one record.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CardEffectTable.h"

#include <algorithm>
#include <set>

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatBattle.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatUnit.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Utility/NumericalValueUtility.h"
#include "platform/core/Log.h"

namespace Varnel {

using Data::EnumCard;

// The unit is still being constructed when its table is built, so this may store the reference but
// must not call into the unit. The handlers capture this table's address, which is why the class
// cannot be copied.
CardEffectTable::CardEffectTable(CombatUnit& unit) : m_unit(unit) {
    InitAllCardSkillsEffect();
}

void CardEffectTable::InitAllCardSkillsEffect() {
    // Wraps a member function so that it can be stored as a plain callable taking the card's
    // value.
    auto bind = [this](void (CardEffectTable::*handler)(float)) {
        return [this, handler](float value) { (this->*handler)(value); };
    };
    auto add = [&](std::initializer_list<EnumCard> keys, void (CardEffectTable::*handler)(float)) {
        // Assignment replaces an earlier entry, so a key listed under two handlers would keep the
        // later one.
        for (EnumCard key : keys) m_handlers[key] = bind(handler);
    };
    add({EnumCard::MAXHEALTH_25, EnumCard::MAXHEALTH_50, EnumCard::MAXHEALTH_100},
        &CardEffectTable::HandleMaxHealth);
    add({EnumCard::ATTACK_15, EnumCard::ATTACK_30, EnumCard::ATTACK_25, EnumCard::ATTACK_50,
         EnumCard::ATTACK_200, EnumCard::ATTACK_100_1, EnumCard::ATTACK_100_2},
        &CardEffectTable::HandleAttack);
    add({EnumCard::CRITCHANCE_10, EnumCard::CRITCHANCE_20, EnumCard::CRITCHANCE_50},
        &CardEffectTable::HandleCritChance);
    add({EnumCard::CRITDAMAGE_100, EnumCard::CRITDAMAGE_150}, &CardEffectTable::HandleCritDamage);
    add({EnumCard::DEFENSE_1, EnumCard::DEFENSE_2, EnumCard::DEFENSE_3, EnumCard::DEFENSE_6},
        &CardEffectTable::HandleDefence);
    add({EnumCard::HEAL_30, EnumCard::HEAL_70, EnumCard::HEAL_100}, &CardEffectTable::HandleHeal);
    add({EnumCard::LIFESTEAL_10_1, EnumCard::LIFESTEAL_10_2, EnumCard::LIFESTEAL_20, EnumCard::LIFESTEAL_5,
         EnumCard::LIFESTEAL},
        &CardEffectTable::HandleLifeSteal);
    add({EnumCard::EVASION}, &CardEffectTable::HandleAttackMiss);
    add({EnumCard::DAMAGEREDUCTION}, &CardEffectTable::HandleDamageReduction);
    add({EnumCard::BALLSONHIT}, &CardEffectTable::HandleBallsOnHit);
    add({EnumCard::BONUSMULTIPLER}, &CardEffectTable::HandleBonusMultiplier);
    add({EnumCard::MOREBALLS}, &CardEffectTable::HandleMoreBalls);
    add({EnumCard::STARTINGBALLS}, &CardEffectTable::HandleStaringBalls);
    add({EnumCard::UPGRAGEMULTIPLER}, &CardEffectTable::HandleUpgradeMultiplier);
    add({EnumCard::MULTIATTAGKCHANCE}, &CardEffectTable::HandleAttackTwice);
    add({EnumCard::RAGE}, &CardEffectTable::HandleDoubleDamage);
    add({EnumCard::FURY}, &CardEffectTable::HandleFury);
    add({EnumCard::BONUSPROJECTILE_1, EnumCard::BONUSPROJECTILE_2, EnumCard::BONUSPROJECTILE_3},
        &CardEffectTable::HandleFireProjectile);
    add({EnumCard::MOVESPEED}, &CardEffectTable::HandleMoveSpeed);
    add({EnumCard::RICOCHET}, &CardEffectTable::HandleRicochet);
    add({EnumCard::BOOSTATKNEXTROUND}, &CardEffectTable::HandleAttackNextWave);
    add({EnumCard::OVERDRIVE}, &CardEffectTable::HandleOverDrive);
    add({EnumCard::HEADSHOT}, &CardEffectTable::HandleHeadShot);
    add({EnumCard::MAGAZINESIZE}, &CardEffectTable::HandleMagazineSize);
    add({EnumCard::RELOAD_1, EnumCard::RELOAD_2}, &CardEffectTable::HandleReload);
    add({EnumCard::RAGELIFESTAEL}, &CardEffectTable::HandleRageLifeSteal);
    add({EnumCard::RAGEATTACK}, &CardEffectTable::HandleRageAttack);
    add({EnumCard::EXTRALIFE}, &CardEffectTable::HandleExtraLife);
    add({EnumCard::RAGEPOWER_100, EnumCard::RAGEPOWER_300}, &CardEffectTable::HandleRagePower);
    add({EnumCard::RAGINGAXE}, &CardEffectTable::HandleRagingAxe);
    add({EnumCard::EXTRABEAR}, &CardEffectTable::HandleExtraDog);
    add({EnumCard::BEARBLEED_100, EnumCard::BEARBLEED_200}, &CardEffectTable::HandleBearBleed);
    add({EnumCard::BEARHEALTH}, &CardEffectTable::HandleBearHealth);
    add({EnumCard::BURNDAMAGE_75, EnumCard::BURNDAMAGE_150}, &CardEffectTable::HandleBurnDamage);
    add({EnumCard::SPLASHRADIUS}, &CardEffectTable::HandleSplashRadius);
    add({EnumCard::BEAREXTRALIFE}, &CardEffectTable::HandleBearExtraLife);
}

// An unknown key or a unit without a record is logged and leaves the unit unchanged.
void CardEffectTable::ChangeBattlingEffectValue(EnumCard effectType, float effectValue) {
    auto it = m_handlers.find(effectType);
    if (it == m_handlers.end()) {
        plat::Console::Log("未知的效果类型: {}", Data::EnumName(effectType));
        return;
    }
    // Record() dereferences without a test and relies on this check. Code that calls a handler
    // directly must make sure of the record itself, as SetEnemyKillAttr does before
    // HandleMaxHealth.
    if (!m_unit.GetUnitData()) {
        plat::Console::LogError("Card {} reached a unit without a record.", Data::EnumName(effectType));
        return;
    }
    it->second(effectValue);
}

// A new card that changes just the unit's own health has to be listed here, otherwise ApplyToUnits
// gives it to the first unit of a shared record and skips the rest.
bool CardEffectTable::ActsOnUnit(EnumCard effectType) {
    switch (effectType) {
        case EnumCard::HEAL_30:
        case EnumCard::HEAL_70:
        case EnumCard::HEAL_100:
        case EnumCard::BEARHEALTH:
            return true;
        default:
            return false;
    }
}

// With three pets on one record, an attack card of 25 runs on the first pet and raises the shared
// record by 25, not 75, while a heal of 30 runs on all three. Null entries are skipped.
void CardEffectTable::ApplyToUnits(const std::vector<CombatUnit*>& units, EnumCard effectType,
                                   float effectValue) {
    std::set<const BattlingUnit*> reached;
    for (CombatUnit* unit : units) {
        if (!unit) continue;
        // The left test comes first so that heals never enter the set; for the other cards, insert
        // reports false when the record was already reached.
        if (!ActsOnUnit(effectType) && !reached.insert(unit->GetUnitData()).second) continue;
        unit->ChangeBattlingEffectValue(effectType, effectValue);
    }
}

// Requires a unit that has a record.
BattlingUnit& CardEffectTable::Record() const {
    return *m_unit.GetUnitData();
}

// Raises maximum health and keeps the share of health the unit had. With a base of 100 and health
// 50 of 100, a card of 25 gives a maximum of 125 and health of 62.5.
void CardEffectTable::HandleMaxHealth(float value) {
    BattlingUnit& r = Record();
    // Taken before the maximum changes; afterwards the old share could no longer be worked out.
    const BIorF ratio = m_unit.health / m_unit.maxHealth;
    r.SetMaxHealthAddition(r.MaxHealthAddition() + value);
    // Percentages are summed and applied to the base, so they do not compound: two cards of 25
    // give 1.5 times the base, not 1.5625.
    r.SetMaxHealth(r.BaseMaxHealth() * (1 + r.MaxHealthAddition() / 100));
    m_unit.maxHealth = BIorF(r.MaxHealth());
    m_unit.health = m_unit.maxHealth * ratio;
    m_unit.SetHealthPreference();
}

// Uses the same summing on the base as maximum health: base 40 with cards of 15 and 30 gives 40 *
// 1.45 = 58.
void CardEffectTable::HandleAttack(float value) {
    BattlingUnit& r = Record();
    r.SetAttackAddition(r.AttackAddition() + value);
    r.SetAttack(r.BaseAttack() * (1 + r.AttackAddition() / 100));
}

// The card's value is first converted for the current chapter, then added as a flat amount. The
// unit's copy is refreshed too, because the damage stages compare a hit with the copy but subtract
// the record's defence.
void CardEffectTable::HandleDefence(float value) {
    BattlingUnit& r = Record();
    const float added = NumericalValueUtility::UnitDefenseCompute(value, m_unit.Battle().GetCurrentChapter());
    r.SetDefense(r.Defense() + added);
    m_unit.defense = BIorF(r.Defense());
    m_unit.SetDefense();
}

void CardEffectTable::HandleCritChance(float value) {
    Record().SetCriticalChance(Record().CriticalChance() + Percent(value));
}

// The factor multiplies a critical hit directly, so a card of 100 adds 1 to it, for example from
// 1.5 to 2.5.
void CardEffectTable::HandleCritDamage(float value) {
    Record().SetCriticalFactor(Record().CriticalFactor() + Percent(value));
}

// Heals a percentage of maximum health, capped at the maximum: 150 of 200 with a value of 30 would
// reach 210 and stops at 200. It works on the unit's copy and leaves the record alone.
void CardEffectTable::HandleHeal(float value) {
    const float m = m_unit.maxHealth.f;
    const float h = m_unit.health.f;
    m_unit.health = BIorF(std::min(m, h + m * value / 100));
    m_unit.SetHealthPreference();
}

void CardEffectTable::HandleLifeSteal(float value) {
    Record().SetLifeStealAmount(Record().LifeStealAmount() + Percent(value));
}

void CardEffectTable::HandleAttackMiss(float value) {
    Record().SetEvasion(Record().EvasionChance() + Percent(value));
}

void CardEffectTable::HandleDamageReduction(float value) {
    Record().SetDamageReduction(Record().DamageReduction() + Percent(value));
}

// Summed on the base like attack, then copied to the unit.
void CardEffectTable::HandleMoveSpeed(float value) {
    BattlingUnit& r = Record();
    r.SetMoveSpeedAddition(r.MoveSpeedAddition() + value);
    r.SetMoveSpeed(r.BaseMoveSpeed() * (1 + r.MoveSpeedAddition() / 100));
    m_unit.moveSpeed = r.MoveSpeed();
}

void CardEffectTable::HandleAttackTwice(float value) {
    BattlingUnit& r = Record();
    r.SetAttackTwiceChance(r.AttackTwiceChance() + Percent(value));
    m_unit.attackTwiceChance = r.AttackTwiceChance();
}

// A switch, not an amount: the value is ignored and a second card changes nothing. The damage
// stage reads it when the attacker is at half health or less.
void CardEffectTable::HandleDoubleDamage(float) {
    Record().SetDoubleDamage(true);
}

// Counts are added as they stand, without Percent. ComputeFinalDamage treats a total above 1 as a
// volley.
void CardEffectTable::HandleFireProjectile(float value) {
    Record().SetProjectileNumber(Record().ProjectileNumber() + value);
}

void CardEffectTable::HandleFury(float) {
    Record().SetFury(true);
}

void CardEffectTable::HandleBonusMultiplier(float value) {
    Record().SetBonusMultiplierWaveCount(Record().BonusMultiplierWaveCount() + value);
}

void CardEffectTable::HandleBallsOnHit(float value) {
    Record().SetDropBallChance(Record().DropBallChance() + Percent(value));
}

void CardEffectTable::HandleMoreBalls(float value) {
    Record().SetMoreBallsNum(Record().MoreBallsNum() + value);
}

// The battle is told the new total, not the amount this card added, so the record has to be
// updated first.
void CardEffectTable::HandleStaringBalls(float value) {
    Record().SetStartingBalls(Record().StartingBallsNum() + value);
    m_unit.Battle().OnStartingBallsChanged(m_unit, Record().StartingBallsNum());
}

void CardEffectTable::HandleUpgradeMultiplier(float value) {
    Record().SetUpgradeMultiplier(Record().UpgradeMultiplierCount() + value);
}

void CardEffectTable::HandleRicochet(float value) {
    Record().SetRicochetCount(Record().RicochetCount() + value);
}

void CardEffectTable::HandleAttackNextWave(float value) {
    Record().SetAttackAddedNextWave(Record().AttackAddedNextWave() + Percent(value));
}

void CardEffectTable::HandleOverDrive(float value) {
    Record().SetOverDriveAttackAdded(Record().OverDriveAttackAdded() + Percent(value));
}

void CardEffectTable::HandleHeadShot(float value) {
    Record().SetHeadShotChance(Record().HeadShotChance() + Percent(value));
}

// The unit receives the new total for its counter, which again requires the record to be written
// beforehand.
void CardEffectTable::HandleMagazineSize(float value) {
    Record().SetMagazineSize(Record().MagazineSize() + value);
    m_unit.UpdateMagazineSize(Record().MagazineSize());
}

void CardEffectTable::HandleReload(float value) {
    Record().SetReloadBulletNum(Record().ReloadBulletNum() + value);
    m_unit.UpdateReloadBulletNum(Record().ReloadBulletNum());
}

void CardEffectTable::HandleRageLifeSteal(float value) {
    Record().SetRageLifeSteal(Record().RageLifeSteal() + Percent(value));
}

// The base UpdateRageCount writes this same total back to the record, so passing the total instead
// of the card's value keeps it correct.
void CardEffectTable::HandleRageAttack(float value) {
    Record().SetRageAttackCount(Record().RageAttackCount() + value);
    m_unit.UpdateRageCount(Record().RageAttackCount());
}

void CardEffectTable::HandleExtraLife(float value) {
    Record().SetExtraLife(Record().ExtraLife() + value);
}

// Stored as a whole percentage, unlike the cards that go through Percent.
void CardEffectTable::HandleRagePower(float value) {
    Record().SetRagePowerAttackAddition(Record().RagePowerAttackAddition() + value);
}

void CardEffectTable::HandleRagingAxe(float value) {
    Record().SetRagingAxe(Record().RagingAxe() + Percent(value));
}

// The count is raised before the pet is requested, so the battle receives a number that includes
// the new pet. A fractional value is truncated.
void CardEffectTable::HandleExtraDog(float value) {
    plat::Console::Log("extra dog");
    BattlingUnit& r = Record();
    r.AddPetCount(static_cast<int>(value));
    CombatBattle& battle = m_unit.Battle();
    battle.CreatePetUnit(r.UnitId(), battle.GetPetId(r.UnitId()), r.PetCount(), true);
}

void CardEffectTable::HandleBearBleed(float value) {
    Record().SetBearBleedAddition(Record().BearBleedAddition() + Percent(value));
}

void CardEffectTable::HandleBearHealth(float value) {
    HandleHeal(value);
}

// Adds to the same sum as the attack cards: 75 here and 25 from an attack card double the base
// attack.
void CardEffectTable::HandleBurnDamage(float value) {
    HandleAttack(value);
}

void CardEffectTable::HandleSplashRadius(float value) {
    Record().SetSunnaSplashRadius(Record().SunnaSplashRadius() + value);
}

// Replaces the count instead of adding to it, so repeated cards do not stack. UnitDie spends it
// after the extra lives and the revives.
void CardEffectTable::HandleBearExtraLife(float value) {
    Record().SetBearExtraLife(value);
}

}  // namespace Varnel
