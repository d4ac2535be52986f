#pragma once

#include <functional>
#include <map>

#include "GameMain/Scripts/Entity/EnumSkill.h"

namespace Varnel {

class BattlingUnit;
class CardEffectTable;
class CombatUnit;

// How each equipped hero skill changes one unit. A skill carries no value: each handler writes fixed
// numbers or forwards to a card handler with a fixed value.
class HeroSkillEffectTable {
public:
    using Handler = std::function<void()>;

    HeroSkillEffectTable(CombatUnit& unit, CardEffectTable& cards);
    HeroSkillEffectTable(const HeroSkillEffectTable&) = delete;
    HeroSkillEffectTable& operator=(const HeroSkillEffectTable&) = delete;

    // The handler of the key, at most once per record (pets carry the hero's record, and a skill applied
    // once more to a record would add twice); a key without one writes "未知的效果类型: {0}".
    void ChangeHeroSkillEffectValue(Data::EnumSkill effectType);
    bool HasHandler(Data::EnumSkill effectType) const { return m_handlers.count(effectType) != 0; }
    const std::map<Data::EnumSkill, Handler>& Handlers() const { return m_handlers; }

    void HandleArcherFirst();
    void HandleSplitShot();
    void HandleCriticalDamage();
    void HandleCriticalSense();
    void HandlePowerShot();
    void HandleRainOfArrows();
    void HandleArmorPierce();
    void HandleDiagonalShot();
    void HandleDoubleShot();
    void HandleBulletStorm();
    void HandleDynamite();
    void HandleRifleShot();
    void HandleAdditionalAttack();
    void HandleReturnDamage();
    void HandleMeleeMauler();
    void HandleDanceOfAxe();
    void HandleRageDecreasedCooldown();
    void HandleTough();
    void HandleExtraBear();
    void HandleAttackBoost();
    void HandleBlock();
    void HandleBearCritChance();
    void HandleCallOfBeast();
    void HandleWildRoar();
    void HandleMulticast();
    void HandleSpellMastery();
    void HandleVolatileFireShield();
    void HandleFireBlade();
    void HandleFireShield();
    void HandleFireWave();

private:
    void InitHeroSkillEffect();
    BattlingUnit& Record() const;

    CombatUnit& m_unit;
    CardEffectTable& m_cards;
    std::map<Data::EnumSkill, Handler> m_handlers;
};

}  // namespace Varnel
