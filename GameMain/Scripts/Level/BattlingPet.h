#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameMain/Scripts/Level/BattlingPetAttributes.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Level/UnitRecordMembers.h"

namespace Varnel {

// The record of one of the hero's pets for one appearance, built from the hero's character row. The pet
// takes its attack, max health and defence from here; every other number it reads from the hero's record.
// The attributes and mutators come from the one list in BattlingPetAttributes.h.
class BattlingPet {
    VARNEL_UNIT_RECORD_MEMBERS(VARNEL_BATTLING_PET_ATTRIBUTES, VARNEL_BATTLING_PET_MUTATORS)

public:
    using EffectValue = BattlingUnit::EffectValue;
    using EffectMap = std::map<Data::EnumEffectType, EffectValue>;

    explicit BattlingPet(const Data::CharacterData& characterData);
    BattlingPet(const BattlingPet&) = default;
    BattlingPet& operator=(const BattlingPet&) = default;
    virtual ~BattlingPet() = default;

    // The same 32-line text as the unit record.
    virtual std::string ToString() const;
    std::string ToFullString() const;

    // For each map that is present, in order: Attack, MaxHealth and Defense combined with its entries.
    void ApplyOutOfBattleBuffs(const std::vector<const EffectMap*>& allUnitEffect);
    // Adds the upgrade totals of Attack, MaxHealth and Defense.
    void ApplyOutOfBattleUpgradeBuffs(const std::map<Data::EnumEffectType, long long>& upgradeBuffDic);
    // Attack, MaxHealth and Defense from the ATK, HP and DEF entries (0 when absent).
    void ApplyOutOfBattleFinalBaseAttrBuffs(const std::map<Data::BaseAttrType, float>& equipBaseAttrDic);
    static float CalculateValue(float sourceValue, EffectValue cal) {
        return BattlingUnit::CalculateValue(sourceValue, cal);
    }
    void SetEnemyFinalAttrAddition(float chapterAddition, float waveAddition, int enemyType);

    std::map<EnumEntity, BattlingUnit::PassiveSkill> passiveSkillsAssignmentMethods;
    static const std::map<AttrUpgradeType, Data::EnumEffectType>& attrUpgradeType2EffectType() {
        return BattlingUnit::attrUpgradeType2EffectType();
    }
};

}  // namespace Varnel
