#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "GameMain/Scripts/Definition/EnumEntity.h"
#include "GameMain/Scripts/Entity/AttrUpgradeType.h"
#include "GameMain/Scripts/Entity/EnumSkill.h"
#include "GameMain/Scripts/Level/BattlingUnitAttributes.h"
#include "GameMain/Scripts/Level/EnumEffectCalculateType.h"
#include "GameMain/Scripts/Level/UnitRecordMembers.h"
#include "platform/core/OrderedDictionary.h"

namespace Varnel::Data {
class CharacterData;
class MonsterData;
class DataCharacter;
class DataPlayer;
}  // namespace Varnel::Data

namespace Varnel {

// The numbers of one unit, the hero or one enemy, for one appearance on the battlefield. Built by the battle
// controller, changed by cards, skills, equipment and the damage pipeline through its mutators, never saved.
// The attributes and mutators come from the one list in BattlingUnitAttributes.h.
class BattlingUnit {
    VARNEL_UNIT_RECORD_MEMBERS(VARNEL_BATTLING_UNIT_ATTRIBUTES, VARNEL_BATTLING_UNIT_MUTATORS)

public:
    using PassiveSkill = std::function<void(BattlingUnit&)>;
    using EffectValue = std::pair<float, EnumEffectCalculateType>;

    // The hero record from its character row.
    explicit BattlingUnit(const Data::CharacterData& characterData);
    // The enemy record from its monster row.
    explicit BattlingUnit(const Data::MonsterData& monsterData);
    BattlingUnit(const BattlingUnit&) = default;
    BattlingUnit& operator=(const BattlingUnit&) = default;
    virtual ~BattlingUnit() = default;

    // The 32-line debugging text: name, colon, value, each line ended by a line feed.
    virtual std::string ToString() const;
    // Every attribute, one "name:value" line each, in declaration order.
    std::string ToFullString() const;

    // Hero base attack, defence and max health from level, upgrades and bonus percentages, through the
    // game's data modules.
    void InitHeroBaseAttr();
    void InitHeroBaseAttr(const Data::DataCharacter& dataCharacter, Data::DataPlayer& dataPlayer);
    // Enemy scaling by chapter and wave (type 3 is a boss).
    void SetEnemyFinalAttrAddition(float chapterAddition, float waveAddition, int enemyType);
    // The chapter factor of the enemies: the chapter's Multiple, or while a hero is being tried the
    // configured "battle_try_multiple".
    static float GetEnemyChapterAddition(bool isTryHero, float chapterMultiple, float battleTryMultiple) {
        return isTryHero ? battleTryMultiple : chapterMultiple;
    }
    // Attack = ATK entry, MaxHealth = HP entry (1 when absent), Defense = DEF entry.
    void ApplyOutOfBattleFinalBaseAttrBuffs(
        const plat::OrderedDictionary<Data::BaseAttrType, float>& equipBaseAttrDic);

    static float CalculateValue(float sourceValue, EffectValue cal);
    // The chapter and wave factors of an enemy's attack, defence and max health (type 3: a boss, no wave
    // factor; a type outside 1 to 3 is logged and scaled as type 1).
    static void ScaleByChapterAndWave(int unitId, float& attack, float& defense, float& maxHealth,
                                      float chapterAddition, float waveAddition, int enemyType);

    // The value of the attribute that a profile stat names.
    float GetStatsValue(Data::StatsType statsType) const;
    // The eight stats in StatsType order (the profile's start-of-battle snapshot).
    std::array<float, 8> GetStatsValues() const;

    // True the first time a skill is applied to this record, false after: pets share the hero's record,
    // and a skill reaches a record once however many units carry it.
    bool MarkHeroSkillApplied(Data::EnumSkill skill) {
        return m_appliedHeroSkills.insert(static_cast<int>(skill)).second;
    }

    std::map<EnumEntity, PassiveSkill> passiveSkillsAssignmentMethods;
    static const std::map<AttrUpgradeType, Data::EnumEffectType>& attrUpgradeType2EffectType();

    // The two passive skills every record carries (also the pet's).
    static std::map<EnumEntity, PassiveSkill> PassiveSkills();

private:
    void ApplyAttributeBonuses(const plat::OrderedDictionary<Data::BaseAttrType, float>& bonusAttrs,
                               float baseAtk, float baseDef, float baseHp, Data::DataPlayer& dataPlayer);
    void UpdateHeroBaseAttr(Data::BaseAttrType baseAttrType, float value, float atk, float def, float hp,
                            Data::DataPlayer& dataPlayer);

    std::set<int> m_appliedHeroSkills;
};

}  // namespace Varnel
