/*
 * Maps equipment attributes to bound methods that change one unit. The map is filled during
 * construction and only read afterwards. Callers go through AddEquipQualityBuff, which checks for
 * the unit's record before a handler writes to it. The table holds a reference to the unit and
 * does not own it, so the unit must outlive the table.
 */
#pragma once

#include <functional>
#include <map>

#include "GameMain/Scripts/Entity/EnumEquipQualityAttr.h"

namespace Varnel {

class BattlingUnit;
class CombatUnit;

// How each unlocked equipment quality or suit attribute changes the hero: most switch on a rule of the
// damage pipeline or the battle controller and store its numbers.
class EquipEffectTable {
public:
    using Handler = std::function<void(float, float)>;

    explicit EquipEffectTable(CombatUnit& unit);
    // Each stored handler captures this, so a copied map would go on calling the table it was
    // copied from.
    EquipEffectTable(const EquipEffectTable&) = delete;
    EquipEffectTable& operator=(const EquipEffectTable&) = delete;

    // The handler of the key with both values; other keys (Atk, Def, Hp among them) are ignored silently.
    void AddEquipQualityBuff(Data::EnumEquipQualityAttr effectType, float value1, float value2);
    // True means only that the key is bound; applying it still needs a unit with a record.
    bool HasHandler(Data::EnumEquipQualityAttr effectType) const { return m_handlers.count(effectType) != 0; }
    const std::map<Data::EnumEquipQualityAttr, Handler>& Handlers() const { return m_handlers; }

    // The handlers all take two floats because a single member pointer type has to fit them in
    // InitEquipEffectHandler; many use value1 alone. A direct call skips the record check.
    void HandleCritChanceEffect(float value1, float value2);
    void HandleCritDamageEffect(float value1, float value2);
    void HandleEvasionChanceEffect(float value1, float value2);
    void HandleArmorPenetrationEffect(float value1, float value2);
    void HandleLifeStealEffect(float value1, float value2);
    void HandleReturnDamageEffect(float value1, float value2);
    void HandleExtraBulletEffect(float value1, float value2);
    void HandleInstantKillChance(float value1, float value2);
    void HandleAtkForBoss(float value1, float value2);
    void HandleBlockFirstAttack(float value1, float value2);
    void HandleHealWaveEndEffect(float value1, float value2);
    void HandleAttack1Effect(float value1, float value2);
    void HandleCritChance1Effect(float value1, float value2);
    void HandleDamageReductionEffect(float value1, float value2);
    void HandleCritChance2Effect(float value1, float value2);
    void HandleAttack2Effect(float value1, float value2);
    void HandleAttack3Effect(float value1, float value2);
    void HandleHeal1Effect(float value1, float value2);
    void HandleAttack4Effect(float value1, float value2);
    void HandleHeal2Effect(float value1, float value2);
    void HandleHp1Effect(float value1, float value2);
    void HandleCoinDropEffect(float value1, float value2);
    void HandleBluePrintDropEffect(float value1, float value2);
    void HandleRareKeyDropEffect(float value1, float value2);
    void HandleEpicKeyDropEffect(float value1, float value2);
    void HandleSkillSelectStartEffect(float value1, float value2);
    void HandleSkillsDiscountEffect(float value1, float value2);
    void HandleExtraSkillSelectChanceEffect(float value1, float value2);
    void HandleFreeSkillEffect(float value1, float value2);
    void HandleExtraBall1Effect(float value1, float value2);
    void HandleExtraBall2Effect(float value1, float value2);
    void HandleBallsInCupEffect(float value1, float value2);
    void HandleBallDropChanceEffect(float value1, float value2);
    void HandleReviveHpEffect(float value1, float value2);

private:
    void InitEquipEffectHandler();
    // Asks the unit anew at each call, so the table keeps no record pointer that could go stale.
    BattlingUnit& Record() const;

    CombatUnit& m_unit;
    // Filled by InitEquipEffectHandler; a key missing here is ignored by AddEquipQualityBuff.
    std::map<Data::EnumEquipQualityAttr, Handler> m_handlers;
};

}  // namespace Varnel
