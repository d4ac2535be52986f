/*
 * Builds a pet's record from the hero's character row and then adjusts its attack, max health and
 * defence. The constructor copies matching attributes from a temporary unit record. Two of the
 * later steps build on the current values, while the equipment step replaces them, so the order in
 * which they are called changes the result.
 */
#include "GameMain/Scripts/Level/BattlingPet.h"

#include <string_view>
#include <type_traits>
#include <variant>

#include "GameMain/Scripts/Data/Character/CharacterData.h"
#include "GameMain/Scripts/Level/UnitRecordText.h"

namespace Varnel {

using Data::BaseAttrType;
using Data::EnumEffectType;

BattlingPet::BattlingPet(const Data::CharacterData& row)
    : passiveSkillsAssignmentMethods(BattlingUnit::PassiveSkills()) {
    // A pet starts as the hero's record starts from the same row, attribute by attribute, except that it
    // has no projectile speed (CallOfBeastDamage, its own, starts at 0).
    std::map<std::string_view, std::variant<int, float, bool>> hero;
    // The keys are views that copy no text, so the attribute names must outlive the temporary
    // unit.
    BattlingUnit(row).ForEachAttribute([&hero](const char* name, auto value) { hero.emplace(name, value); });
    // Attributes the unit lacks keep their defaults. A shared name must have the same type in both
    // records, or std::get throws.
    ForEachAttributeField([&hero](const char* name, auto& field) {
        if (auto it = hero.find(name); it != hero.end())
            field = std::get<std::decay_t<decltype(field)>>(it->second);
    });
    // Has to follow the copy, which would otherwise bring the hero's value back.
    m_ProjectileSpeed = 0;
}

std::string BattlingPet::ToString() const {
    return UnitRecordText::DebugText(*this);
}

std::string BattlingPet::ToFullString() const {
    return UnitRecordText::FullText(*this);
}

void BattlingPet::ApplyOutOfBattleBuffs(const std::vector<const EffectMap*>& allUnitEffect) {
    auto apply = [](float value, const EffectMap& map, EnumEffectType type) {
        auto it = map.find(type);
        return it == map.end() ? value : CalculateValue(value, it->second);
    };
    // Effects compound: each map works on the result of the one before, and a map listed twice
    // applies twice.
    for (const EffectMap* map : allUnitEffect) {
        if (!map) continue;
        m_Attack = apply(m_Attack, *map, EnumEffectType::Attack);
        m_MaxHealth = apply(m_MaxHealth, *map, EnumEffectType::MaxHealth);
        m_Defense = apply(m_Defense, *map, EnumEffectType::Defense);
    }
}

void BattlingPet::ApplyOutOfBattleUpgradeBuffs(const std::map<EnumEffectType, long long>& upgradeBuffDic) {
    auto entry = [&upgradeBuffDic](EnumEffectType type) {
        auto it = upgradeBuffDic.find(type);
        // Totals above 16777216 may be rounded by the conversion to float.
        return it == upgradeBuffDic.end() ? 0.0f : static_cast<float>(it->second);
    };
    m_Attack += entry(EnumEffectType::Attack);
    m_MaxHealth += entry(EnumEffectType::MaxHealth);
    m_Defense += entry(EnumEffectType::Defense);
}

void BattlingPet::ApplyOutOfBattleFinalBaseAttrBuffs(const std::map<BaseAttrType, float>& equipBaseAttrDic) {
    auto entry = [&equipBaseAttrDic](BaseAttrType type) {
        auto it = equipBaseAttrDic.find(type);
        return it == equipBaseAttrDic.end() ? 0.0f : it->second;
    };
    // Assigns rather than adds, so earlier buffs to these three are lost, and an empty map sets
    // them all to 0.
    m_Attack = entry(BaseAttrType::ATK);
    m_MaxHealth = entry(BaseAttrType::HP);
    m_Defense = entry(BaseAttrType::DEF);
}

void BattlingPet::SetEnemyFinalAttrAddition(float chapterAddition, float waveAddition, int enemyType) {
    // Uses the unit record's own scaling, so a change there affects pets too.
    BattlingUnit::ScaleByChapterAndWave(m_UnitId, m_Attack, m_Defense, m_MaxHealth, chapterAddition,
                                        waveAddition, enemyType);
}

}  // namespace Varnel
