/*
 * Checks the arithmetic that turns table rows into fighting values for heroes and enemies. A case
 * sets bonuses in the profile, builds a BattlingUnit from a character or monster row, applies the
 * hero or enemy calculation and compares attack, defense and maximum health. The last case adds a
 * combat unit on top of a scaled record, to show that buffs start from the scaled values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatUnit.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "game/data/DataFixture.h"
#include "platform/core/Log.h"

using namespace Varnel;
using namespace Varnel::Data;

namespace {

// Hero base attributes and enemy scaling through the real character and profile modules.
class HeroBaseAttributesTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.Table<DRCharactor>({
            {{"Id", "1"}, {"ATK", "100"}, {"DEF", "10"}, {"HP", "1000"}, {"CRD", "2"}},
            {{"Id", "2"}, {"ATK", "50"}, {"DEF", "5"}, {"HP", "500"}, {"CRD", "2"}},
        });
        data.Table<DRCharactorLv>({{{"Id", "1"}, {"Multiple", "1"}}, {{"Id", "2"}, {"Multiple", "1.5"}}});
        // The three monsters differ only in Type, so a difference in their results comes from the
        // type alone.
        data.Table<DRMonster>({
            {{"Id", "1"}, {"ATK", "10"}, {"DEF", "4"}, {"HP", "100"}, {"Type", "1"}},
            {{"Id", "2"}, {"ATK", "10"}, {"DEF", "4"}, {"HP", "100"}, {"Type", "3"}},
            {{"Id", "3"}, {"ATK", "10"}, {"DEF", "4"}, {"HP", "100"}, {"Type", "7"}},
        });
        data.Load<DataPlayer, DataCharacter>();
        // The default profile may bring values of its own. Fixing the unit and clearing the
        // dictionaries means that only the bonuses a case sets can count.
        Profile().currentUnitId = 1;
        Profile().heroLevelDic.Clear();
        Profile().upgradeBuffDic.Clear();
        Profile().allHeroesBonusesUnlockDic.Clear();
        Profile().ultimateCardUnlockDic.Clear();
        Profile().equipBaseAttrBonusesDic.Clear();
        Profile().equipmentList.clear();
    }

    UserData& Profile() { return *data.Get<DataPlayer>().userData; }
    // Each call builds a new unit from the row, so results of an earlier calculation are not
    // carried over.
    BattlingUnit HeroRecord() { return BattlingUnit(*data.Get<DataCharacter>().GetCharacterData(1)); }
    BattlingUnit EnemyRecord(int id) { return BattlingUnit(*data.Get<DataCharacter>().GetMonsterData(id)); }

    DataFixture data;
};

TEST_F(HeroBaseAttributesTest, LevelUpgradesAndBonusPercentages) {
    Profile().heroLevelDic.Set(1, 2);
    Profile().upgradeBuffDic.Set(EnumEffectType::Attack, 20);
    // Hero 2 has the attack flag, yet it counts for hero 1, the one in use.
    Profile().allHeroesBonusesUnlockDic.Set(2, Dic<AllHeroAttrType, bool>{{AllHeroAttrType::Attack, true}});
    Profile().ultimateCardUnlockDic.Set(1, 5001);
    BattlingUnit hero = HeroRecord();
    plat::LogCapture log;
    hero.InitHeroBaseAttr();
    // Level 2 gives the factor 1.5 and the upgrade adds 20 to the base of 100. The percentages are
    // summed before they multiply: 10 for the flag and 25 for the ultimate card give 1.35, where
    // multiplying them would give 1.375.
    EXPECT_FLOAT_EQ(hero.Attack(), 1.5f * 120 * 1.35f);  // 243
    // Only the 25 percent of the ultimate card apply here, as the flag is for attack: 1.5 * 10 *
    // 1.25 = 18.75.
    EXPECT_FLOAT_EQ(hero.Defense(), 1.5f * 10 * 1.25f);
    EXPECT_FLOAT_EQ(hero.MaxHealth(), 1.5f * 1000 * 1.25f);
    EXPECT_TRUE(log.Contains("atk: 1.35"));
    // The result is also written back to the profile.
    EXPECT_FLOAT_EQ(*Profile().heroFinalBaseAttrDic.Find(BaseAttrType::ATK), hero.Attack());
    // Only the three attributes: health and the base values keep the row values.
    EXPECT_EQ(hero.Health(), 1000);
    EXPECT_EQ(hero.BaseAttack(), 100);
}

TEST_F(HeroBaseAttributesTest, NoBonusesKeepTheBaseValuesAndFlagsOfEveryHeroCount) {
    BattlingUnit plain = HeroRecord();
    plain.InitHeroBaseAttr();
    EXPECT_EQ(std::make_tuple(plain.Attack(), plain.Defense(), plain.MaxHealth()),
              std::make_tuple(100.f, 10.f, 1000.f));

    Profile().allHeroesBonusesUnlockDic.Set(1, Dic<AllHeroAttrType, bool>{{AllHeroAttrType::Defense, true}});
    Profile().allHeroesBonusesUnlockDic.Set(2, Dic<AllHeroAttrType, bool>{{AllHeroAttrType::Defense, true}});
    BattlingUnit hero = HeroRecord();
    hero.InitHeroBaseAttr();
    // Two heroes with the flag give 10 percent each: 10 * 1.2 = 12.
    EXPECT_FLOAT_EQ(hero.Defense(), 12);  // +20 %

    Profile().equipBaseAttrBonusesDic.Set(BaseAttrType::HP, 10);  // the equipment's base-attribute bonus
    BattlingUnit equipped = HeroRecord();
    equipped.InitHeroBaseAttr();
    // The equipment bonus is a percentage: 1000 * 1.1, not 1000 + 10.
    EXPECT_FLOAT_EQ(equipped.MaxHealth(), 1100);
}

TEST_F(HeroBaseAttributesTest, ALevelWithoutARowFightsAtFactorOne) {
    Profile().heroLevelDic.Set(1, 9);
    // This upgrade is a flat amount, so the expected health is (1000 + 100) * 1 = 1100.
    Profile().upgradeBuffDic.Set(EnumEffectType::MaxHealth, 100);
    BattlingUnit hero = HeroRecord();
    plat::LogCapture log;
    hero.InitHeroBaseAttr();
    EXPECT_EQ(std::make_tuple(hero.Attack(), hero.Defense(), hero.MaxHealth()),
              std::make_tuple(100.f, 10.f, 1100.f));
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "no CharactorLv row for level 9"));
}

TEST_F(HeroBaseAttributesTest, EnemiesScaleByChapterAndWaveBossesByChapterOnly) {
    struct Case {
        int monster;
        float attack, defense, maxHealth;
    };
    // With chapter factor 2 and wave factor 1.5, attack takes the chapter factor only: 10 * 2 =
    // 20. Defense and health take both, 4 * 2 * 1.5 = 12 and 100 * 2 * 1.5 = 300, except for type
    // 3, which skips the wave factor and ends at 8 and 200.
    for (const Case& c : {Case{1, 20, 12, 300}, Case{2, 20, 8, 200}, Case{3, 20, 12, 300}}) {
        BattlingUnit enemy = EnemyRecord(c.monster);
        plat::LogCapture log;
        enemy.SetEnemyFinalAttrAddition(2, 1.5f, data.Get<DataCharacter>().GetMonsterData(c.monster)->Type());
        EXPECT_EQ(std::make_tuple(enemy.Attack(), enemy.Defense(), enemy.MaxHealth()),
                  std::make_tuple(c.attack, c.defense, c.maxHealth))
            << c.monster;
        EXPECT_EQ(enemy.Health(), 100);  // the unit logic starts from MaxHealth
        // The unknown type 7 is scaled like type 1, but it is logged.
        EXPECT_EQ(log.Contains(plat::LogLevel::Error, "has type 7"), c.monster == 3);
    }
}

TEST_F(HeroBaseAttributesTest, ATrialHerosEnemiesTakeTheTrialMultipleAndTheWaveMultiple) {
    Profile().isTryHero = true;
    BattlingUnit enemy = EnemyRecord(1);
    // For a trial hero the 0.5 takes the place of the chapter factor 2, giving 10 * 0.5 = 5
    // attack, 4 * 0.5 * 1.5 = 3 defense and 100 * 0.5 * 1.5 = 75 health.
    enemy.SetEnemyFinalAttrAddition(BattlingUnit::GetEnemyChapterAddition(Profile().isTryHero, 2, 0.5f), 1.5f,
                                    1);
    EXPECT_EQ(std::make_tuple(enemy.Attack(), enemy.Defense(), enemy.MaxHealth()),
              std::make_tuple(5.f, 3.f, 75.f));
    EXPECT_EQ(BattlingUnit::GetEnemyChapterAddition(false, 2, 0.5f), 2);
}

TEST_F(HeroBaseAttributesTest, WithoutTheCardTableNoCardCanBeUpgradedOrFoundInASlot) {
    // The profile has a card and a slot that names it, so the negative answers come from the
    // absent card table and not from an empty profile.
    Profile().CollectedCardSkills.Set(1001, {false, 1, 99});
    Profile().cardSkillSlots = {CardSkillSlot(SkillSlotState::Equipped, static_cast<EnumCard>(1001))};
    EXPECT_FALSE(data.Get<DataPlayer>().IsHaveCanUpgradeCardSkill());
    EXPECT_EQ(data.Get<DataPlayer>().GetSkillDataInSlot(0), nullptr);
}

// Monster buffs arrive as cards, which recompute attack and max health from the base values.
class BuffedEnemy : public CombatUnit {
public:
    // Health is copied from the record once, so the record must already be scaled when the unit is
    // built.
    explicit BuffedEnemy(BattlingUnit& record) : m_record(record) {
        maxHealth = BIorF(record.MaxHealth());
        health = BIorF(record.MaxHealth());
    }
    BattlingUnit* GetUnitData() const override { return &m_record; }
    bool IsEnemy() const override { return true; }

private:
    // A reference, so buffs change the caller's record, which has to outlive this unit.
    BattlingUnit& m_record;
};

TEST_F(HeroBaseAttributesTest, MonsterBuffsBuildOnTheScaledEnemy) {
    BattlingUnit record = EnemyRecord(1);
    record.SetEnemyFinalAttrAddition(2, 1.5f, 1);
    BuffedEnemy enemy(record);
    enemy.ChangeBattlingEffectValue(EnumCard::ATTACK_50, 50);
    enemy.ChangeBattlingEffectValue(EnumCard::MAXHEALTH_100, 100);
    // Scaling gives 10 * 2 = 20, and 50 percent more is 30. Built on the plain row value it would
    // be 15.
    EXPECT_FLOAT_EQ(record.Attack(), 30);
    EXPECT_FLOAT_EQ(record.MaxHealth(), 600);
    // Current health rises with the maximum, from 300 to 600.
    EXPECT_FLOAT_EQ(enemy.health.f, 600);
}

}  // namespace
