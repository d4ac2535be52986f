/*
 * Builds the numbers of one unit from its data row and adjusts them before and during a battle. A
 * hero starts from a character row, then InitHeroBaseAttr works out attack, defence and max health
 * from the profile, applies the bonus percentages and hands the results back to the profile. An
 * enemy starts from a monster row, then SetEnemyFinalAttrAddition scales it by chapter and wave
 * and takes the scaled numbers as its base values. These later steps change m_MaxHealth but not
 * m_Health, which keeps the constructor's value until SetHealth is called.
 */
#include "GameMain/Scripts/Level/BattlingUnit.h"

#include "GameMain/Scripts/Data/Character/CharacterData.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Character/MonsterData.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Level/UnitRecordText.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"

namespace Varnel {

using Data::BaseAttrType;
using Data::StatsType;

// Returns the table by value, so each record built by the constructors holds its own copy in
// passiveSkillsAssignmentMethods. Nothing here runs the operations; a caller looks one up by
// entity and passes it the record to change. Both replace a value instead of adding to it, so the
// moment of the call matters. UnitCowboy copies the magazine size as it is then: a fresh hero goes
// from 1 projectile to 3, and a later SetMagazineSize does not move that number. UnitWoodie sets
// the critical chance to 0.1 and drops whatever was there before.
std::map<EnumEntity, BattlingUnit::PassiveSkill> BattlingUnit::PassiveSkills() {
    // Stateless, so one pair of operations serves every record.
    static const std::map<EnumEntity, PassiveSkill> skills = {
        {EnumEntity::UnitCowboy, [](BattlingUnit& unit) { unit.SetProjectileNumber(unit.MagazineSize()); }},
        {EnumEntity::UnitWoodie, [](BattlingUnit& unit) { unit.SetCriticalChance(0.1f); }},
    };
    // The copy made here keeps the shared table out of reach: a record that edits its own map does
    // not change the operations of other records.
    return skills;
}

// Maps the three upgrade types listed here to the effect type each one raises. The map is const,
// so operator[] is not available, and at() throws for a type without an entry; use find() when the
// type may be another one. A new upgrade type needs a line here before it can be looked up.
const std::map<AttrUpgradeType, Data::EnumEffectType>& BattlingUnit::attrUpgradeType2EffectType() {
    static const std::map<AttrUpgradeType, Data::EnumEffectType> table = {
        {AttrUpgradeType::Power, Data::EnumEffectType::Attack},
        {AttrUpgradeType::Health, Data::EnumEffectType::MaxHealth},
        {AttrUpgradeType::AtkSpeed, Data::EnumEffectType::AttackSpeed},
    };
    // The table is a function-local static, built on the first call, so the returned reference
    // stays valid after the call and may be kept.
    return table;
}

// Fills the hero record from its row first and then sets the fixed starting values, some of which
// are computed from the row's numbers, so the two blocks must keep their order. The profile is not
// consulted here: level, upgrades and bonuses come in later through InitHeroBaseAttr.
BattlingUnit::BattlingUnit(const Data::CharacterData& row) : passiveSkillsAssignmentMethods(PassiveSkills()) {
    m_UnitId = row.Id();
    // The current and the base attack start equal. InitHeroBaseAttr later rewrites m_Attack alone,
    // so m_BaseAttack goes on holding the row's number until SetBaseAttack is called.
    m_Attack = m_BaseAttack = row.Attack();
    m_MaxHealth = m_BaseMaxHealth = row.HP();
    m_MoveSpeed = row.Speed();
    m_AttackRange = row.AttackDistance();
    m_Defense = row.Defense();
    m_ProjectileSpeed = row.ProjectileSpeed();
    // The row's Crd goes into the critical factor, not into the separate CriticalDamage attribute;
    // GetStatsValue reports this same field for the critical damage stat.
    m_CriticalFactor = static_cast<float>(row.Crd());
    m_EntityId = row.EntityId();
    m_BallisticEntityId = row.BallisticEntityId();
    m_Skill1BallisticIdEntityId = row.Skill1BallisticIdEntityId();
    m_Skill2BallisticIdEntityId = row.Skill2BallisticIdEntityId();
    m_Skill3BallisticIdEntityId = row.Skill3BallisticIdEntityId();

    m_ProjectileNumber = 1;
    // This is the number the UnitCowboy passive reads, so changing it also changes how many
    // projectiles that hero gets.
    m_MagazineSize = 3;
    m_ReloadBulletNum = 1;
    m_RageAttackCount = 1;
    m_RagePowerAttackAddition = 500;
    // Needs m_Attack to be set already. The product is taken once, from the row's attack: 50 gives
    // 300, and a later change of attack leaves it at 300 unless SetRagePower is called.
    m_RagePower = 6 * m_Attack;
    m_PetCount = 1;
    m_CallOfBeastTurnCount = 3;
    m_SunnaSplashRadius = 0.8f;
    m_KnockbackForce = 1;
    m_IsHealOnKill = true;
    // Comes after m_MaxHealth is read from the row, so a hero starts with full health.
    m_Health = m_MaxHealth;
}

// Unlike the hero's constructor, this one does not set the base attack, base max health or base
// move speed. SetEnemyFinalAttrAddition fills them after scaling, so call it before anything
// computes from the base values.
BattlingUnit::BattlingUnit(const Data::MonsterData& row) : passiveSkillsAssignmentMethods(PassiveSkills()) {
    m_UnitId = row.Id();
    m_Attack = row.Attack();
    // Health starts at the row's unscaled HP. Scaling later raises or lowers m_MaxHealth alone, so
    // an enemy of 100 HP scaled to 300 still has health 100 until SetHealth is called.
    m_MaxHealth = m_Health = row.HP();
    m_MoveSpeed = row.Speed();
    m_AttackRange = row.AttackDistance();
    m_Defense = row.Defense();
    m_ProjectileSpeed = row.ProjectileSpeed();
    m_EntityId = row.EntityId();
    m_BallisticEntityId = row.BallisticEntityId();

    // A fixed value, where the hero's constructor takes the critical factor from the row.
    m_CriticalFactor = 1;
    m_KnockbackForce = 1;
    m_ProjectileNumber = 1;
}

// Virtual, so a derived record can supply its own short text even when it is called through a
// BattlingUnit reference.
std::string BattlingUnit::ToString() const {
    return UnitRecordText::DebugText(*this);
}

// Not virtual: a call through a BattlingUnit reference gives this text for a derived record too.
std::string BattlingUnit::ToFullString() const {
    return UnitRecordText::FullText(*this);
}

// The pair holds the operand first and the operation second. With a source of 100, an operand of
// 20 gives 120 for Add and 20 for Assignment, which ignores the source. Multi takes the whole
// factor and not a percentage, so a rise of 20 percent must arrive as 1.2; an operand of 20 would
// give 2000. The result is only returned, and storing it is up to the caller.
float BattlingUnit::CalculateValue(float sourceValue, EffectValue cal) {
    switch (cal.second) {
        case EnumEffectCalculateType::Add:
            return cal.first + sourceValue;
        case EnumEffectCalculateType::Multi:
            return cal.first * sourceValue;
        case EnumEffectCalculateType::Assignment:
            return cal.first;
    }
    // Reached when the operation is none of the three above. The result is then 0 and not the
    // unchanged source, so a new operation needs its own case.
    return 0;
}

// Overwrites the three attributes with the entries as they are, without adding to or multiplying
// the old values, so what the constructor or InitHeroBaseAttr stored in them is lost. A dictionary
// holding just an ATK entry of 120 leaves attack 120, max health 1 and defence 0. Health and the
// base values are not touched.
void BattlingUnit::ApplyOutOfBattleFinalBaseAttrBuffs(
    const plat::OrderedDictionary<BaseAttrType, float>& dic) {
    // Find gives a null pointer for a missing key, which keeps a missing entry apart from one that
    // is stored as 0: the fallback is used for the first and not for the second.
    auto entry = [&dic](BaseAttrType type, float absent) {
        const float* value = dic.Find(type);
        return value ? *value : absent;
    };
    m_Attack = entry(BaseAttrType::ATK, 0);
    // The fallback is 1 and not 0, so a dictionary without an HP entry does not leave the unit
    // with a max health of zero.
    m_MaxHealth = entry(BaseAttrType::HP, 1);
    m_Defense = entry(BaseAttrType::DEF, 0);
}

// Translates a profile stat into the record's field and reads its present value, so the answer
// follows each mutator call. The names do not match everywhere, which is why the mapping is
// written out case by case.
float BattlingUnit::GetStatsValue(StatsType statsType) const {
    switch (statsType) {
        case StatsType::MaxHealth:
            return m_MaxHealth;
        case StatsType::Defense:
            return m_Defense;
        case StatsType::Attack:
            return m_Attack;
        case StatsType::CriticalChance:
            return m_CriticalChance;
        // Reads the critical factor, the field the hero's constructor fills from Crd. The
        // CriticalDamage attribute of the record is a different field and is not reported here.
        case StatsType::CriticalDamage:
            return m_CriticalFactor;
        case StatsType::Evasion:
            return m_EvasionChance;
        case StatsType::DamageReduction:
            return m_DamageReduction;
        case StatsType::LifeStealAmount:
            return m_LifeStealAmount;
    }
    // A stat without a case reads as 0, which a caller cannot tell from an attribute that really
    // is 0.
    return 0;
}

// Takes a copy of the stats at the time of the call; later changes to the record do not reach the
// returned array.
std::array<float, 8> BattlingUnit::GetStatsValues() const {
    std::array<float, 8> values{};
    // The index is cast straight to the enum, so the stats must be numbered 0 to 7 without gaps. A
    // ninth stat needs a case in GetStatsValue as well as a larger array and loop bound.
    for (int i = 0; i < 8; ++i) values[i] = GetStatsValue(static_cast<StatsType>(i));
    return values;
}

// Looks up the two data modules and passes them to the overload that does the work. That overload
// takes its data as arguments, so it can also be called without the module lookup.
void BattlingUnit::InitHeroBaseAttr() {
    auto* dataCharacter = Data::DataBase::GetModule<Data::DataCharacter>();
    auto* dataPlayer = Data::DataBase::GetModule<Data::DataPlayer>();
    // Both modules are required. If either is missing, the error is logged and the record keeps
    // the values it had, normally those from its row.
    if (!dataCharacter || !dataPlayer) {
        plat::Console::LogError("InitHeroBaseAttr: the character or profile module is missing.");
        return;
    }
    InitHeroBaseAttr(*dataCharacter, *dataPlayer);
}

// Finds the base attack, defence and max health of the profile's current hero, then lets
// ApplyAttributeBonuses put them on the record. The three numbers are computed afresh from the
// game data and not from the record's own fields, so a second call does not compound the bonuses.
// dataPlayer is not const because the final values are written back to it. Its userData must be
// set before the call.
void BattlingUnit::InitHeroBaseAttr(const Data::DataCharacter& dataCharacter, Data::DataPlayer& dataPlayer) {
    const Data::UserData& profile = *dataPlayer.userData;
    // The hero comes from the profile and not from m_UnitId, so the record should have been built
    // from the row of that same hero.
    const int heroId = profile.currentUnitId;
    const int* storedLevel = profile.heroLevelDic.Find(heroId);
    // A hero with no stored level counts as level 1.
    const int level = storedLevel ? *storedLevel : 1;
    float atk = 0, def = 0, hp = 0;
    // The level row is only tested for existence here; GetHeroBaseAttr receives the hero's id and
    // fills the three variables through its reference parameters.
    if (dataCharacter.GetCharacterLvData(level)) {
        dataCharacter.GetHeroBaseAttr(heroId, atk, def, hp, -1);
    } else if (auto hero = dataCharacter.GetCharacterData(heroId)) {
        // A level outside the level table would field a hero without health: fight at the level factor 1.
        plat::Console::LogError(
            "InitHeroBaseAttr: no CharactorLv row for level {} of hero {}; using factor 1.", level, heroId);
        // Reads one upgrade amount from the profile, with 0 for an upgrade that has no entry. The
        // amounts are flat and are added to the row: an attack of 50 with an upgrade of 20 gives
        // 70.
        auto upgrade = [&profile](Data::EnumEffectType type) {
            const std::int64_t* value = profile.upgradeBuffDic.Find(type);
            return static_cast<float>(value ? *value : 0);
        };
        atk = upgrade(Data::EnumEffectType::Attack) + hero->Attack();
        def = upgrade(Data::EnumEffectType::Defense) + hero->Defense();
        hp = upgrade(Data::EnumEffectType::MaxHealth) + hero->HP();
    }
    // Both ways of finding the base numbers meet here, so the percentage bonuses apply to the
    // fallback as well.
    ApplyAttributeBonuses(dataPlayer.CalculateTotalBonusAttributes(), atk, def, hp, dataPlayer);
}

// Puts the base numbers on the record, raised by the bonus percentages if there are any. Each
// entry works from the base passed in and writes its own attribute, so the order of the entries
// does not affect the result. An attribute is written only if it has an entry, so a dictionary
// that is not empty needs HP, DEF and ATK for all three bases to reach the record; an entry of 0
// passes its base through unchanged.
void BattlingUnit::ApplyAttributeBonuses(const plat::OrderedDictionary<BaseAttrType, float>& bonusAttrs,
                                         float baseAtk, float baseDef, float baseHp,
                                         Data::DataPlayer& dataPlayer) {
    // Without bonuses there is nothing to loop over, so the base numbers are stored directly. This
    // path does not call SetHeroFinalBaseAttrValue, which leaves the profile's final values as
    // they were.
    if (bonusAttrs.Count() == 0) {
        m_Attack = baseAtk;
        m_Defense = baseDef;
        m_MaxHealth = baseHp;
        return;
    }
    for (const auto& [type, percent] : bonusAttrs) {
        UpdateHeroBaseAttr(type, percent, baseAtk, baseDef, baseHp, dataPlayer);
    }
}

// Applies one percentage to the matching base and records the result in two places, the record and
// the profile. The three bases are passed on each call, although just the one that belongs to the
// type is used.
void BattlingUnit::UpdateHeroBaseAttr(BaseAttrType baseAttrType, float value, float atk, float def, float hp,
                                      Data::DataPlayer& dataPlayer) {
    // The value is a percentage on top of the base: 25 gives a factor of 1.25, so 200 health
    // becomes 250. Zero gives a factor of 1 and leaves the base as it is.
    const float factor = value / 100 + 1;
    float result = 0;
    switch (baseAttrType) {
        case BaseAttrType::HP:
            result = m_MaxHealth = factor * hp;
            break;
        case BaseAttrType::DEF:
            result = m_Defense = factor * def;
            break;
        case BaseAttrType::ATK:
            result = m_Attack = factor * atk;
            // The number logged is the factor, such as 1.25, and not the attack that results from
            // it.
            plat::Console::Log("atk: {}", plat::DotNetFormat::General(factor));
            break;
        default:
            // Bonus types other than these three leave before the write below, so the profile does
            // not receive a final value of 0 for them.
            return;
    }
    // Stores the same number the record just received, so the profile and the record agree on this
    // attribute.
    dataPlayer.SetHeroFinalBaseAttrValue(baseAttrType, result);
}

// Scales the enemy's present values in place, so it belongs once after the constructor and before
// any card: a second call would multiply by the factors again, and with a chapter factor of 2
// attack would end at four times the row. The base values are copied after scaling; copied before
// it, they would make a card's recomputation drop the chapter and wave factors.
void BattlingUnit::SetEnemyFinalAttrAddition(float chapterAddition, float waveAddition, int enemyType) {
    ScaleByChapterAndWave(m_UnitId, m_Attack, m_Defense, m_MaxHealth, chapterAddition, waveAddition,
                          enemyType);
    // Monster buffs arrive as cards, which recompute from the base values: take them from the scaled row.
    m_BaseAttack = m_Attack;
    m_BaseMaxHealth = m_MaxHealth;
    // Move speed is not scaled by chapter or wave, so this base equals the row's speed as long as
    // no one has changed it in between.
    m_BaseMoveSpeed = m_MoveSpeed;
}

// Changes the three numbers through its references and needs no record, so it serves any caller
// that holds them. Take attack 10, defence 4 and health 100 with a chapter factor of 2 and a wave
// factor of 1.5. Types 1 and 2 give 20, 12 and 300; type 3 gives 20, 8 and 200. The unit id is
// used for the log line alone.
void BattlingUnit::ScaleByChapterAndWave(int unitId, float& attack, float& defense, float& maxHealth,
                                         float chapterAddition, float waveAddition, int enemyType) {
    // Types such as 0 or 4 are reported and then treated as type 1, so they get the wave factor
    // and a bad type does not stop the battle.
    if (enemyType < 1 || enemyType > 3) {
        // Unscaled factors would field an enemy without health.
        plat::Console::LogError(
            "SetEnemyFinalAttrAddition: monster {} has type {}; scaled as a normal monster.", unitId,
            enemyType);
        enemyType = 1;
    }
    // Attack takes the chapter factor alone, for each type; the wave factor makes enemies tougher
    // but does not make them hit harder.
    attack *= chapterAddition;
    // A boss skips the wave factor on defence and max health, so its strength depends on the
    // chapter and not on the wave it appears in.
    if (enemyType == 3) {
        defense *= chapterAddition;
        maxHealth *= chapterAddition;
    } else {
        defense = defense * chapterAddition * waveAddition;
        maxHealth = maxHealth * chapterAddition * waveAddition;
    }
}

}  // namespace Varnel
