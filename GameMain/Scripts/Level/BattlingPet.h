#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameMain/Scripts/Level/BattlingPetAttributes.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"

namespace Varnel {

// The record of one of the hero's pets for one appearance, built from the hero's character row. The pet
// takes its attack, max health and defence from here; every other number it reads from the hero's record.
// The attributes and mutators come from the one list in BattlingPetAttributes.h.
class BattlingPet {
private:
#define VARNEL_PET_FIELD(type, name) type m_##name{};
    VARNEL_BATTLING_PET_ATTRIBUTES(VARNEL_PET_FIELD)
#undef VARNEL_PET_FIELD

public:
    using EffectValue = BattlingUnit::EffectValue;
    using EffectMap = std::map<Data::EnumEffectType, EffectValue>;

    static constexpr int AttributeCount = 0
#define VARNEL_PET_COUNT(type, name) +1
        VARNEL_BATTLING_PET_ATTRIBUTES(VARNEL_PET_COUNT)
#undef VARNEL_PET_COUNT
        ;

    explicit BattlingPet(const Data::CharacterData& characterData);
    BattlingPet(const BattlingPet&) = default;
    BattlingPet& operator=(const BattlingPet&) = default;
    virtual ~BattlingPet() = default;

#define VARNEL_PET_GETTER(type, name) \
    type name() const {               \
        return m_##name;              \
    }
    VARNEL_BATTLING_PET_ATTRIBUTES(VARNEL_PET_GETTER)
#undef VARNEL_PET_GETTER

#define VARNEL_PET_MUTATOR(kind, mutator, name) \
    void mutator(decltype(m_##name) value) {    \
        kind(m_##name, value);                  \
    }
    VARNEL_BATTLING_PET_MUTATORS(VARNEL_PET_MUTATOR)
#undef VARNEL_PET_MUTATOR

    template <class Visitor>
    void ForEachAttribute(Visitor&& visit) const {
#define VARNEL_PET_VISIT(type, name) visit(#name, m_##name);
        VARNEL_BATTLING_PET_ATTRIBUTES(VARNEL_PET_VISIT)
#undef VARNEL_PET_VISIT
    }
    template <class Visitor>
    void ForEachMutator(Visitor&& visit) {
#define VARNEL_PET_VISIT_MUTATOR(kind, mutator, name) \
    visit(#mutator, #name, m_##name, [this](decltype(m_##name) value) { this->mutator(value); });
        VARNEL_BATTLING_PET_MUTATORS(VARNEL_PET_VISIT_MUTATOR)
#undef VARNEL_PET_VISIT_MUTATOR
    }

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

private:
    template <class T>
    static void Store(T& field, T value) {
        field = value;
    }
    template <class T>
    static void Add(T& field, T value) {
        field += value;
    }
    void ClampToMaxHealth(float& field, float value) {
        field = value < m_MaxHealth ? value : m_MaxHealth;
    }
};

}  // namespace Varnel
