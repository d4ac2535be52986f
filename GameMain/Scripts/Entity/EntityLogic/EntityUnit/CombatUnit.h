#pragma once

#include <functional>
#include <memory>

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CardEffectTable.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatUnitKind.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/Dot.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EquipEffectTable.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/HeroSkillEffectTable.h"
#include "GameMain/Scripts/Entity/EnumAttackTextType.h"
#include "GameMain/Scripts/Utility/BIorF.h"

namespace Varnel {

class BattlingPet;
class BattlingUnit;
class CombatBattle;

// The fighting side of a unit, without the entity: the working copies and counters that the damage pipeline
// and the effect tables change, the three effect tables, the damage operations, and the small set of calls
// they make back into the unit (texts, health bar, animations) and into the battle (CombatBattle). The unit
// logic derives from it and overrides the calls; tests derive fakes.
class CombatUnit {
public:
    CombatUnit();
    CombatUnit(const CombatUnit&) = delete;
    CombatUnit& operator=(const CombatUnit&) = delete;
    virtual ~CombatUnit() = default;

    // --- What the unit provides ---
    // The unit's record (for the pet: the hero's record, which it shares).
    virtual BattlingUnit* GetUnitData() const = 0;
    // The pet's own record; null for every other unit.
    virtual BattlingPet* GetPetData() const { return nullptr; }
    virtual bool IsEnemy() const = 0;
    virtual CombatUnitKind GetCombatKind() const { return CombatUnitKind::Unit; }
    // The running battle; null uses CombatBattle::Default().
    virtual CombatBattle* GetBattle() const { return nullptr; }
    // For a pet, the hero unit it belongs to (kill effects go to the hero); null otherwise or when gone.
    virtual CombatUnit* GetPetOwner() const { return nullptr; }

    // Displays and animations.
    virtual void SetHealthPreference() {}
    virtual void SetDefense() {}
    virtual void CreateAttackText(BIorF /*damageValue*/, EnumAttackTextType /*enumAttackTextType*/) {}
    virtual void Pause() {}
    virtual void PlayReviveAnim() {}
    // Shield hero and companion: the shield skeleton.
    virtual void PlayShiedAnim() {}
    virtual void StopShieldAnim() {}
    virtual bool IsShieldShowing() const { return false; }
    // Fire hero: the explosion of a volatile shield, and "boom" on the shield skeleton, hidden when done.
    virtual void ComputeVolatileFireShieldDamage() {}
    virtual void PlayFireShieldBoom() {}
    // Counters that hero classes redraw after a card.
    virtual void UpdateMagazineSize(float /*magazineNum*/) {}
    virtual void UpdateReloadBulletNum(float /*reloadBullets*/) {}
    virtual void UpdateRageCount(float finalRageCount);

    // --- Damage operations (DamagePipeline) ---
    // A hit whose stages already ran (projectile hits) or that needs none (returned damage).
    virtual void ReceiveDamage(BIorF& damageValue, bool isHeadShot, int entityId, CombatUnit* sourceEntity);
    // Runs both stages on the value in place and applies it; `onCompleted` runs exactly once, whatever
    // happens to this unit (survives, dies, revives, was already dead).
    void ReceiveMeleeDamage(BIorF& damageValue, CombatUnit* sourceEntity, std::function<void()> onCompleted,
                            bool isDotDamage);

    // --- Effect entry points (the three tables) ---
    void ChangeBattlingEffectValue(Data::EnumCard effectType, float effectValue);
    void ChangeHeroSkillEffectValue(Data::EnumSkill effectType);
    void AddEquipQualityBuff(Data::EnumEquipQualityAttr effectType, float value1, float value2);

    CombatBattle& Battle() const;
    // Dying (between its lethal hit and its removal) or without health: no hit reaches it.
    bool IsDown() const { return isEntityDie || health.f <= 0; }

    // Working copies, set from the record at show.
    BIorF maxHealth;
    BIorF health;
    BIorF defense;
    float attackDistance = 0;
    float moveSpeed = 0;
    float attackTwiceChance = 0;

    // Turn state.
    bool canAttackOnceMore = false;
    float ballisticIndex = 0;
    bool isEntityDie = false;

    // Damage-pipeline counters.
    int attackCountEachWave = 0;
    int attackedCountEachWave = 0;
    bool isBlockFirstAttackEachWave = false;
    int playerAttackCount = 0;
    int attackedCount = 0;
    float attackEachKillAddition = 0;
    float killedEnemyCount = 0;
    // Fire hero: fire-shield charges left.
    int dodgeCount = 0;

    // Damage over time on this unit; null for units without a badge.
    std::shared_ptr<Dot> dotInfo;

    // The three effect tables, built once per unit.
    CardEffectTable cardEffectHandlers;
    HeroSkillEffectTable heroSkillEffectHandlers;
    EquipEffectTable equipBuffEffectHandler;
};

}  // namespace Varnel
