/*
 * Applies hero skills to one unit's record. The constructor binds each listed skill to a handler,
 * and ChangeHeroSkillEffectValue finds it, checks the record, marks the skill as applied and only
 * then runs it. Handlers either write fixed numbers through Record() or forward to the card table,
 * so that a skill and a card with the same effect share one piece of code. The mark lives on the
 * record, not in this table, so two tables whose units share a record apply a skill once between
 * them.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/HeroSkillEffectTable.h"

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CardEffectTable.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatUnit.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "platform/core/Log.h"

namespace Varnel {

using Data::EnumSkill;

// Keeps references to both arguments, so the unit and the card table must outlive this object. The
// record is not touched yet.
HeroSkillEffectTable::HeroSkillEffectTable(CombatUnit& unit, CardEffectTable& cards)
    : m_unit(unit), m_cards(cards) {
    InitHeroSkillEffect();
}

// Wraps each member pointer in a closure that holds this. A skill left out of this list is only
// logged as unknown and changes nothing.
void HeroSkillEffectTable::InitHeroSkillEffect() {
    auto add = [this](EnumSkill key, void (HeroSkillEffectTable::*handler)()) {
        m_handlers[key] = [this, handler] { (this->*handler)(); };
    };
    add(EnumSkill::ARCHER_FIRST, &HeroSkillEffectTable::HandleArcherFirst);
    add(EnumSkill::SPLIT_SHOT, &HeroSkillEffectTable::HandleSplitShot);
    add(EnumSkill::CRITICAL_DAMAGE, &HeroSkillEffectTable::HandleCriticalDamage);
    add(EnumSkill::CRITICAL_SENSE, &HeroSkillEffectTable::HandleCriticalSense);
    add(EnumSkill::POWER_SHOT, &HeroSkillEffectTable::HandlePowerShot);
    add(EnumSkill::RAIN_OF_ARROWS, &HeroSkillEffectTable::HandleRainOfArrows);
    add(EnumSkill::ARMOR_PIERCE, &HeroSkillEffectTable::HandleArmorPierce);
    add(EnumSkill::DIAGONAL_SHOT, &HeroSkillEffectTable::HandleDiagonalShot);
    add(EnumSkill::DOUBLE_SHOT, &HeroSkillEffectTable::HandleDoubleShot);
    add(EnumSkill::BULLET_STORM, &HeroSkillEffectTable::HandleBulletStorm);
    add(EnumSkill::DYNAMITE, &HeroSkillEffectTable::HandleDynamite);
    add(EnumSkill::RIFLE_SHOT, &HeroSkillEffectTable::HandleRifleShot);
    add(EnumSkill::ADDITIONAL_ATTACK, &HeroSkillEffectTable::HandleAdditionalAttack);
    add(EnumSkill::RETURN_DAMAGE, &HeroSkillEffectTable::HandleReturnDamage);
    add(EnumSkill::MELEE_MAULER, &HeroSkillEffectTable::HandleMeleeMauler);
    add(EnumSkill::DANCE_OF_AXE, &HeroSkillEffectTable::HandleDanceOfAxe);
    add(EnumSkill::RAGE_DECREASED_COOLDOWN, &HeroSkillEffectTable::HandleRageDecreasedCooldown);
    add(EnumSkill::TOUGH, &HeroSkillEffectTable::HandleTough);
    add(EnumSkill::EXTRA_BEAR, &HeroSkillEffectTable::HandleExtraBear);
    add(EnumSkill::ATTACK_BOOST, &HeroSkillEffectTable::HandleAttackBoost);
    add(EnumSkill::BLOCK, &HeroSkillEffectTable::HandleBlock);
    add(EnumSkill::REXX_BEAR_CRITICAL_DCACNE, &HeroSkillEffectTable::HandleBearCritChance);
    add(EnumSkill::CALL_OF_BEAST, &HeroSkillEffectTable::HandleCallOfBeast);
    add(EnumSkill::REXX_WILD_ROAR, &HeroSkillEffectTable::HandleWildRoar);
    add(EnumSkill::MULTICAST, &HeroSkillEffectTable::HandleMulticast);
    add(EnumSkill::Spell_Mastery, &HeroSkillEffectTable::HandleSpellMastery);
    add(EnumSkill::VOLATILE_FIRE_SHIELD, &HeroSkillEffectTable::HandleVolatileFireShield);
    add(EnumSkill::FIRE_BLADE, &HeroSkillEffectTable::HandleFireBlade);
    add(EnumSkill::FIRE_SHIED, &HeroSkillEffectTable::HandleFireShield);
    add(EnumSkill::FIRE_WAVE, &HeroSkillEffectTable::HandleFireWave);
}

void HeroSkillEffectTable::ChangeHeroSkillEffectValue(EnumSkill effectType) {
    auto it = m_handlers.find(effectType);
    if (it == m_handlers.end()) {
        plat::Console::Log("未知的效果类型: {}", Data::EnumName(effectType));
        return;
    }
    BattlingUnit* record = m_unit.GetUnitData();
    if (!record) {
        plat::Console::LogError("Skill {} reached a unit without a record.", Data::EnumName(effectType));
        return;
    }
    // Marking comes after both checks, so a call that fails for want of a handler or a record does
    // not use up the skill's one application. It comes before the handler, which a repeated call
    // must not reach.
    if (!record->MarkHeroSkillApplied(effectType)) return;
    it->second();
}

// Relies on the null check in ChangeHeroSkillEffectValue; a handler called directly needs a unit
// with a record and also bypasses the once-only mark.
BattlingUnit& HeroSkillEffectTable::Record() const {
    return *m_unit.GetUnitData();
}

void HeroSkillEffectTable::HandleArcherFirst() {
    Record().SetAttackArcherFirst(true);
}

void HeroSkillEffectTable::HandleSplitShot() {
    Record().SetSplitShot(true);
    Record().SetSplitShotDamage(0.75f);
}

// Forwards to the card handler, as HandleCriticalSense does with twice the value, so a change to
// HandleCritDamage in the card table affects both skills.
void HeroSkillEffectTable::HandleCriticalDamage() {
    m_cards.HandleCritDamage(100);
}

void HeroSkillEffectTable::HandleCriticalSense() {
    m_cards.HandleCritDamage(200);
}

// The chance is a fraction, 0.15 for 15 percent, and the damage is a factor: an attack of 100
// becomes 300.
void HeroSkillEffectTable::HandlePowerShot() {
    Record().SetPowerShotChance(0.15f);
    Record().SetPowerShotDamage(3);
}

// With the factor 1.75 an attack of 100 becomes 175 for each use of the scaled value.
void HeroSkillEffectTable::HandleRainOfArrows() {
    Record().SetRainOfArrowsChance(0.2f);
    Record().SetRainOfArrowsDamage(1.75f);
}

// Adds to the stored chance instead of replacing it, so 0.1 from elsewhere becomes 0.35.
void HeroSkillEffectTable::HandleArmorPierce() {
    Record().SetArmorPierceChance(Record().ArmorPierceChance() + 0.25f);
}

void HeroSkillEffectTable::HandleDiagonalShot() {
    Record().SetDiagonalShot(true);
}

void HeroSkillEffectTable::HandleDoubleShot() {
    m_cards.HandleAttackTwice(50);
}

void HeroSkillEffectTable::HandleBulletStorm() {
    Record().SetBulletStormChance(0.19f);
}

void HeroSkillEffectTable::HandleDynamite() {
    Record().SetThrowDynamiteChance(0.25f);
    Record().SetDynamiteDamagePercentage(1.5f);
}

void HeroSkillEffectTable::HandleRifleShot() {
    m_cards.HandleHeadShot(3);
}

void HeroSkillEffectTable::HandleAdditionalAttack() {
    m_cards.HandleDoubleDamage(0);
}

// Equipment adds to the same field, so the two stack in either order: 0.1 from equipment and this
// skill make 0.4.
void HeroSkillEffectTable::HandleReturnDamage() {
    Record().SetReturnDamagePercentage(Record().ReturnDamagePercentage() + 0.3f);
}

void HeroSkillEffectTable::HandleMeleeMauler() {
    Record().SetMeleeAttackBonus(0.5f);
    Record().SetMeleeMauler(true);
}

void HeroSkillEffectTable::HandleDanceOfAxe() {
    Record().SetDanceOfAxeChance(0.99f);
    Record().SetDanceOfAxeDamage(2.5f);
}

void HeroSkillEffectTable::HandleRageDecreasedCooldown() {
    Record().SetRageDecreasedCoolDown(true);
}

// Passes a card value, not a fraction: the card table decides how 10 is converted.
void HeroSkillEffectTable::HandleTough() {
    m_cards.HandleDamageReduction(10);
}

void HeroSkillEffectTable::HandleExtraBear() {
    Record().AddPetCount(1);
}

// Multiplies the attack held at this moment, so the order against flat bonuses matters: 100 with
// 20 added first gives 180, with 20 added afterwards 170. A second run would multiply again, which
// the once-only mark prevents.
void HeroSkillEffectTable::HandleAttackBoost() {
    Record().SetAttack(Record().Attack() * 1.5f);
}

void HeroSkillEffectTable::HandleBlock() {
    Record().SetBlock(true);
}

// Raises the pet's own critical chance by 0.2 and leaves the hero's chance alone.
void HeroSkillEffectTable::HandleBearCritChance() {
    Record().SetPetCriticalChance(Record().PetCritChance() + 0.2f);
}

void HeroSkillEffectTable::HandleCallOfBeast() {
    Record().SetCallOfBeastChance(0.25f);
}

void HeroSkillEffectTable::HandleWildRoar() {
    Record().SetWildRoarChance(0.1f);
}

// Needs both steps: the card handler gets the attack-twice value, and the flag records on the unit
// that the skill itself is present.
void HeroSkillEffectTable::HandleMulticast() {
    m_cards.HandleAttackTwice(100);
    Record().SetMulticast(true);
}

void HeroSkillEffectTable::HandleSpellMastery() {
    Record().SetSpellMasteryChance(0.2f);
    Record().SetSpellMasteryDamageAddition(0.5f);
}

void HeroSkillEffectTable::HandleVolatileFireShield() {
    Record().SetVolatileFireShied(true);
    Record().SetFireShiedDamagePercentage(1);
}

// Chance and damage are separate scales: 0.2 is a fraction of attacks, while 4 is a multiple, not
// 4 percent.
void HeroSkillEffectTable::HandleFireBlade() {
    Record().SetFireBladeAppearChance(0.2f);
    Record().SetFireBladeDamagePercentage(4);
}

void HeroSkillEffectTable::HandleFireShield() {
    Record().SetFireShiedAppearChance(0.4f);
}

void HeroSkillEffectTable::HandleFireWave() {
    Record().SetFireWaveAppearChance(0.15f);
    Record().SetFireWaveDamagePercentage(1.45f);
}

}  // namespace Varnel
