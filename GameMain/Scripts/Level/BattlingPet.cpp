#include "GameMain/Scripts/Level/BattlingPet.h"

#include "GameMain/Scripts/Data/Character/CharacterData.h"
#include "GameMain/Scripts/Level/UnitRecordText.h"

namespace Varnel {

using Data::BaseAttrType;
using Data::EnumEffectType;

BattlingPet::BattlingPet(const Data::CharacterData& row)
    : passiveSkillsAssignmentMethods(BattlingUnit::PassiveSkills()) {
    m_UnitId = row.Id();
    m_Attack = row.Attack();
    m_MaxHealth = row.HP();
    m_Health = m_MaxHealth;
    m_MoveSpeed = row.Speed();
    m_AttackRange = row.AttackDistance();
    m_Defense = row.Defense();
    m_CriticalFactor = static_cast<float>(row.Crd());
    m_EntityId = row.EntityId();
    m_BallisticEntityId = row.BallisticEntityId();
    m_Skill1BallisticIdEntityId = row.Skill1BallisticIdEntityId();
    m_Skill2BallisticIdEntityId = row.Skill2BallisticIdEntityId();
    m_Skill3BallisticIdEntityId = row.Skill3BallisticIdEntityId();

    m_ProjectileNumber = 1;
    m_MagazineSize = 3;
    m_ReloadBulletNum = 1;
    m_RageAttackCount = 1;
    m_RagePower = 6 * m_Attack;
    m_PetCount = 1;
    m_CallOfBeastTurnCount = 3;
    m_SunnaSplashRadius = 0.8f;
    m_KnockbackForce = 1;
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
    m_Attack = entry(BaseAttrType::ATK);
    m_MaxHealth = entry(BaseAttrType::HP);
    m_Defense = entry(BaseAttrType::DEF);
}

void BattlingPet::SetEnemyFinalAttrAddition(float chapterAddition, float waveAddition, int enemyType) {
    BattlingUnit::ScaleByChapterAndWave(m_UnitId, m_Attack, m_Defense, m_MaxHealth, chapterAddition,
                                        waveAddition, enemyType);
}

}  // namespace Varnel
