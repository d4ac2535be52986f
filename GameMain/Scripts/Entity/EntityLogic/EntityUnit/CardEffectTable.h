#pragma once

#include <functional>
#include <map>
#include <vector>

#include "GameMain/Scripts/Entity/EnumCard.h"

namespace Varnel {

class BattlingUnit;
class CombatUnit;

// How each battle card (picked, owned at the start, or a monster buff) changes one unit: its record and,
// for a few attributes, its working copies and displays.
class CardEffectTable {
public:
    using Handler = std::function<void(float)>;

    explicit CardEffectTable(CombatUnit& unit);
    CardEffectTable(const CardEffectTable&) = delete;
    CardEffectTable& operator=(const CardEffectTable&) = delete;

    // The handler of the key with the value; a key without one writes "未知的效果类型: {0}".
    void ChangeBattlingEffectValue(Data::EnumCard effectType, float effectValue);
    bool HasHandler(Data::EnumCard effectType) const { return m_handlers.count(effectType) != 0; }
    const std::map<Data::EnumCard, Handler>& Handlers() const { return m_handlers; }

    // One player card sent to several units (the pet cards go to every pet). Pets share the hero's record,
    // so what a card does to a record is done once per record; a heal reaches every unit.
    static void ApplyToUnits(const std::vector<CombatUnit*>& units, Data::EnumCard effectType,
                             float effectValue);
    // A table percent as the fraction the record holds (10 becomes 0.1).
    static float Percent(float value) { return value / 100; }
    // True for the cards that act on the unit's own health rather than on its record.
    static bool ActsOnUnit(Data::EnumCard effectType);

    void HandleMaxHealth(float value);
    void HandleAttack(float value);
    void HandleDefence(float value);
    void HandleCritChance(float value);
    void HandleCritDamage(float value);
    void HandleHeal(float value);
    void HandleLifeSteal(float value);
    void HandleAttackMiss(float value);
    void HandleDamageReduction(float value);
    void HandleMoveSpeed(float value);
    void HandleAttackTwice(float value);
    void HandleDoubleDamage(float value);
    void HandleFireProjectile(float value);
    void HandleFury(float value);
    void HandleBonusMultiplier(float value);
    void HandleBallsOnHit(float value);
    void HandleMoreBalls(float value);
    void HandleStaringBalls(float value);
    void HandleUpgradeMultiplier(float value);
    void HandleRicochet(float value);
    void HandleAttackNextWave(float value);
    void HandleOverDrive(float value);
    void HandleHeadShot(float value);
    void HandleMagazineSize(float value);
    void HandleReload(float value);
    void HandleRageLifeSteal(float value);
    void HandleRageAttack(float value);
    void HandleExtraLife(float value);
    void HandleRagePower(float value);
    void HandleRagingAxe(float value);
    void HandleExtraDog(float value);
    void HandleBearBleed(float value);
    void HandleBearHealth(float value);
    void HandleBurnDamage(float value);
    void HandleSplashRadius(float value);
    void HandleBearExtraLife(float value);

private:
    void InitAllCardSkillsEffect();
    BattlingUnit& Record() const;

    CombatUnit& m_unit;
    std::map<Data::EnumCard, Handler> m_handlers;
};

}  // namespace Varnel
