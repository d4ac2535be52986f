/*
 * Checks that the battle records BattlingUnit and BattlingPet start with the right values, change
 * only where they should and print in a fixed form. Each test builds its own records from table
 * rows, so no state passes from one test to the next. Broad checks walk a record through
 * ForEachAttribute and ForEachMutator, and compare snapshots of its attributes taken as text;
 * narrower ones call single mutators or out-of-battle methods and read the result back. The
 * expected counts of attributes, mutators and text lines are fixed numbers, so adding an attribute
 * or a mutator means updating them here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "game/battle/BattleFakes.h"

using namespace Varnel;
using namespace Varnel::Testing;
using Data::StatsType;

namespace {

// Distinct values, one per attribute, so that a value shows which attribute it landed in.
struct Distinct {
    // Shared by the float and int overloads, so a number is not reused across types: a float drawn
    // first gets 1.5, an int drawn next gets 1002.
    int next = 1;
    void operator()(float& v) { v = 0.5f + static_cast<float>(next++); }
    void operator()(int& v) { v = 1000 + next++; }
    void operator()(bool& v) { v = !v; }
};

// Values are kept as text so that floats, ints and bools fit in one map and compare the same way.
template <class Record>
std::map<std::string, std::string> Attributes(const Record& record) {
    std::map<std::string, std::string> values;
    record.ForEachAttribute(
        [&](const char* name, auto value) { values[name] = UnitRecordText::ValueText(value); });
    return values;
}

// Each mutator changes exactly its attribute (named in the list), and only that one.
template <class Record>
void ExpectEveryMutatorWritesOnlyItsAttribute(Record record, const std::set<std::string>& specialMutators) {
    // The record is a by-value parameter, so the writes below never reach the caller's object.
    Distinct distinct;
    int checked = 0;
    record.ForEachMutator([&](const char* mutator, const char* attribute, auto current, auto call) {
        // Special mutators do more than store their argument, so the equality check below would
        // not hold for them.
        if (specialMutators.count(mutator)) return;
        // Taken afresh for each mutator, because the values written in earlier rounds stay in the
        // record.
        auto before = Attributes(record);
        decltype(current) value{};
        // A bool has only two values, so the opposite of the current one is chosen; writing the
        // same value again would hide a mutator that does nothing. The at() call throws, and so
        // fails the test, if the list names an attribute the record does not report.
        if constexpr (std::is_same_v<decltype(value), bool>)
            value = before.at(attribute) != "True";
        else
            distinct(value);
        call(value);
        auto after = Attributes(record);
        for (const auto& [name, text] : after) {
            if (name == attribute) {
                EXPECT_EQ(text, UnitRecordText::ValueText(value)) << mutator;
            } else {
                // Catches a mutator with a side effect on a second attribute, and names both in
                // the failure.
                EXPECT_EQ(text, before.at(name)) << mutator << " also changed " << name;
            }
        }
        ++checked;
    });
    // Guards against a walk that visits too little and passes without checking. The bound has to
    // suit the smaller record too: a pet lists 66 mutators, and leaving out two gives 64.
    EXPECT_GT(checked, 60);
}

}  // namespace

TEST(BattlingUnitRecord, DeclaresEveryAttributeAndMutatorOnce) {
    EXPECT_EQ(BattlingUnit::AttributeCount, 171);
    EXPECT_EQ(BattlingPet::AttributeCount, 108);
    BattlingUnit unit = Hero();
    int mutators = 0;
    std::set<std::string> names;
    unit.ForEachMutator([&](const char* mutator, const char*, auto, auto) {
        ++mutators;
        // The insert reports false for a name already seen, which is how a mutator listed twice is
        // found.
        EXPECT_TRUE(names.insert(mutator).second) << mutator;
    });
    EXPECT_EQ(mutators, 128);
    BattlingPet pet(Data::CharacterData(HeroRow(1, 40, 3, 500)));
    int petMutators = 0;
    pet.ForEachMutator([&](const char*, const char*, auto, auto) { ++petMutators; });
    EXPECT_EQ(petMutators, 66);
}

TEST(BattlingUnitRecord, EveryPlainMutatorWritesOnlyItsAttribute) {
    ExpectEveryMutatorWritesOnlyItsAttribute(Hero(), {"SetHealth", "AddPetCount"});
    ExpectEveryMutatorWritesOnlyItsAttribute(BattlingPet(Data::CharacterData(HeroRow(1, 40, 3, 500))),
                                             {"SetHealth", "AddPetCount"});
}

TEST(BattlingUnitRecord, RenamedMutatorsWriteTheAttributeTheListNames) {
    BattlingUnit unit = Hero();
    // PetCritChance and PetCriticalChance are two separate attributes. This setter writes the
    // first, so the second must still be 0 despite the matching name.
    unit.SetPetCriticalChance(0.2f);
    EXPECT_FLOAT_EQ(unit.PetCritChance(), 0.2f);
    EXPECT_EQ(unit.PetCriticalChance(), 0.0f);
    unit.SetFireBladeAbsorbAttackCount(4);
    EXPECT_EQ(unit.FireShiedAbsorbAttackCount(), 4);
    unit.SetAttackWhenFullHp(true);
    EXPECT_TRUE(unit.IsAddAttackWhenFullUp());
    unit.SetBallsInCup(6);
    EXPECT_EQ(unit.BallInCupAddedNum(), 6);
}

// These are the two mutators the general check leaves out. Health is limited from above only: with
// a maximum of 1000, 1500 becomes 1000 while -20 is kept. NaN also ends as the maximum, so a
// rewrite of the clamp must keep the outcome of a comparison with NaN.
TEST(BattlingUnitRecord, SetHealthClampsToMaxHealthAndAddPetCountAdds) {
    struct Case {
        float value;
        float expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c : {Case{500, 500}, Case{1500, 1000}, Case{-20, -20}, Case{nan, 1000}}) {
        BattlingUnit unit = Hero(100, 0, 1000);
        unit.SetHealth(c.value);
        EXPECT_EQ(unit.Health(), c.expected) << c.value;
    }
    BattlingUnit unit = Hero();
    // The argument is added to the count, not stored: a hero starts with 1, so adding 1 gives 2.
    unit.AddPetCount(1);
    EXPECT_EQ(unit.PetCount(), 2);
    BattlingPet pet(Data::CharacterData(HeroRow(1, 40, 3, 500)));
    pet.SetHealth(9000);
    EXPECT_EQ(pet.Health(), 500);
    pet.AddPetCount(2);
    EXPECT_EQ(pet.PetCount(), 3);
}

TEST(BattlingUnitRecord, CopyKeepsEveryAttribute) {
    BattlingUnit unit = Hero();
    Distinct distinct;
    unit.ForEachMutator([&](const char* mutator, const char*, auto current, auto call) {
        decltype(current) value{};
        if constexpr (std::is_same_v<decltype(value), bool>)
            value = true;
        else
            distinct(value);
        // SetHealth is left out because its clamp makes the stored value depend on the maximum
        // health at that moment in the walk.
        if (std::string(mutator) != "SetHealth") call(value);
    });
    BattlingUnit copy = unit;
    EXPECT_EQ(copy.ToFullString(), unit.ToFullString());
    // The target starts as an enemy, whose values differ from a hero's, so an attribute that
    // assignment fails to copy shows up in the text.
    BattlingUnit assigned = Enemy();
    assigned = unit;
    EXPECT_EQ(assigned.ToFullString(), unit.ToFullString());
    const std::string full = unit.ToFullString();
    // One line per attribute, matching AttributeCount; without this, an attribute absent from the
    // full text would escape the comparisons above.
    EXPECT_EQ(std::count(full.begin(), full.end(), '\n'), 171);
}

TEST(BattlingUnitRecord, HeroAndEnemyConstructorsStartFromTheirRows) {
    BattlingUnit hero = Hero(50, 7, 800);
    EXPECT_EQ(hero.CriticalFactor(), 2.0f);
    EXPECT_EQ(hero.RagePower(), 300);
    EXPECT_EQ(hero.RagePowerAttackAddition(), 500);
    EXPECT_EQ(hero.BaseAttack(), 50);
    EXPECT_EQ(hero.BaseMaxHealth(), 800);
    EXPECT_EQ(hero.Health(), 800);
    EXPECT_EQ(hero.MagazineSize(), 3);
    EXPECT_EQ(hero.PetCount(), 1);
    EXPECT_TRUE(hero.IsHealOnKill());
    EXPECT_EQ(hero.HealOnKillPercentage(), 0);

    BattlingUnit enemy = Enemy(12, 3, 90);
    EXPECT_EQ(enemy.Attack(), 12);
    EXPECT_EQ(enemy.MaxHealth(), 90);
    EXPECT_EQ(enemy.Health(), 90);
    // The int counts are multiplied by 1.0f because a braced list in a range-for needs a single
    // element type.
    for (float zero : {enemy.MagazineSize(), enemy.CallOfBeastTurnCount() * 1.0f, enemy.SunnaSplashRadius(),
                       enemy.BaseAttack(), enemy.BaseMaxHealth(), enemy.PetCount() * 1.0f}) {
        EXPECT_EQ(zero, 0.0f);
    }
    EXPECT_EQ(enemy.CriticalFactor(), 1);
    EXPECT_FALSE(enemy.IsHealOnKill());
}

TEST(BattlingUnitRecord, PassiveSkillsOfTheGunslingerAndTheArcher) {
    struct Case {
        int entityId;
        float projectiles;
        float critical;
    };
    for (const Case& c : {Case{100003, 3, 0}, Case{100002, 1, 0.1f}, Case{100004, 1, 0}}) {
        BattlingUnit hero = Hero(100, 0, 100, c.entityId);
        // Skills are looked up by entity and run by the caller. The result of find is tested
        // first, so an entity without an entry simply keeps its values: 100004 is expected to stay
        // at 1 projectile and 0 critical chance.
        auto skill = hero.passiveSkillsAssignmentMethods.find(static_cast<EnumEntity>(hero.EntityId()));
        if (skill != hero.passiveSkillsAssignmentMethods.end()) skill->second(hero);
        EXPECT_EQ(hero.ProjectileNumber(), c.projectiles) << c.entityId;
        EXPECT_FLOAT_EQ(hero.CriticalChance(), c.critical) << c.entityId;
    }
    EXPECT_EQ(BattlingUnit::attrUpgradeType2EffectType().size(), 3u);
}

TEST(BattlingUnitRecord, TextFormHasThe32LinesInOrder) {
    BattlingUnit hero = Hero(50, 7, 800);
    const std::string text = hero.ToString();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 32);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // it returns npos if the text begins differently.
    EXPECT_EQ(text.rfind("UnitId:1\nAttack:50\nMaxHealth:800\nMoveSpeed:0\n", 0), 0u) << text;
    EXPECT_NE(text.find("CriticalFactor:2\n"), std::string::npos);
    EXPECT_NE(text.find("KnockbackForce:1\n"), std::string::npos);
    // The last line is 16 characters long, counting its newline.
    EXPECT_EQ(text.substr(text.size() - 16), "TeamHealPower:0\n");
    BattlingPet pet(Data::CharacterData(HeroRow(1, 50, 7, 800)));
    // A pet made from an equal row must print the very same text as the hero.
    EXPECT_EQ(pet.ToString(), text);
}

TEST(BattlingUnitRecord, CalculateValueAndOutOfBattleSets) {
    using C = EnumEffectCalculateType;
    EXPECT_EQ(BattlingUnit::CalculateValue(10, {5, C::Add}), 15);
    EXPECT_EQ(BattlingUnit::CalculateValue(10, {5, C::Multi}), 50);
    EXPECT_EQ(BattlingUnit::CalculateValue(10, {5, C::Assignment}), 5);
    // An operation that is none of the three gives 0, not the unchanged 10.
    EXPECT_EQ(BattlingUnit::CalculateValue(10, {5, static_cast<C>(0)}), 0);

    BattlingUnit unit = Hero();
    // With no final values a unit falls to 0 attack and 0 defence but keeps 1 maximum health,
    // whereas the pet at the end of this test drops to 0.
    unit.ApplyOutOfBattleFinalBaseAttrBuffs({});
    EXPECT_EQ(std::make_tuple(unit.Attack(), unit.MaxHealth(), unit.Defense()),
              std::make_tuple(0.f, 1.f, 0.f));

    BattlingPet pet(Data::CharacterData(HeroRow(1, 40, 3, 500)));
    BattlingPet::EffectMap doubled{{Data::EnumEffectType::Attack, {2, C::Multi}}};
    BattlingPet::EffectMap set{{Data::EnumEffectType::Attack, {5, C::Assignment}}};
    // A null map in the list is skipped. Attack doubles from 40 to 80 here, and the assignment
    // that follows replaces it with 5.
    pet.ApplyOutOfBattleBuffs({&doubled, nullptr});
    EXPECT_EQ(pet.Attack(), 80);
    pet.ApplyOutOfBattleBuffs({&set});
    EXPECT_EQ(pet.Attack(), 5);
    pet.ApplyOutOfBattleUpgradeBuffs({{Data::EnumEffectType::Defense, 4}});
    EXPECT_EQ(pet.Defense(), 7);
    pet.ApplyOutOfBattleFinalBaseAttrBuffs({});
    EXPECT_EQ(pet.MaxHealth(), 0);
}

TEST(BattlingPetRecord, StartsFromTheHeroRowAndTakesTheShowValues) {
    BattlingPet pet(Data::CharacterData(HeroRow(1, 40, 3, 500)));
    EXPECT_EQ(std::make_tuple(pet.Attack(), pet.MaxHealth(), pet.Health(), pet.ProjectileSpeed()),
              std::make_tuple(40.f, 500.f, 500.f, 0.f));
    BattlingUnit hero = Hero(90, 0, 800);
    pet.SetMaxHealth(6 * hero.MaxHealth());
    pet.SetAttack(hero.Attack());
    pet.SetDefense(0);
    EXPECT_EQ(std::make_tuple(pet.Attack(), pet.MaxHealth(), pet.Defense()),
              std::make_tuple(90.f, 4800.f, 0.f));
    pet.SetCallOfBeastDamage(2);
    EXPECT_EQ(pet.CallOfBeastDamage(), 2);
}

TEST(BattlingUnitRecord, StatsTypesNameTheirAttributes) {
    BattlingUnit unit = Hero(100, 5, 700);
    unit.SetCriticalChance(0.1f);
    unit.SetCriticalFactor(2.5f);
    unit.SetEvasion(0.2f);
    unit.SetDamageReduction(0.3f);
    unit.SetLifeStealAmount(0.4f);
    auto stats = unit.GetStatsValues();
    // The array order is fixed: maximum health, defence, attack, critical chance, critical factor,
    // evasion, damage reduction, life steal. The extra parentheses keep the commas in the braces
    // from splitting the macro's arguments.
    EXPECT_EQ(stats, (std::array<float, 8>{700, 5, 100, 0.1f, 2.5f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(unit.GetStatsValue(StatsType::CriticalDamage), 2.5f);
}

TEST(BattlingPetRecord, StartsWithTheHeroConstructorsValuesButNoProjectileSpeed) {
    // The row gives a projectile speed of 9, so the pet's 0 must come from its constructor and not
    // from an empty column.
    auto row = TableRows::Make<DRCharactor>(
        {{"Id", 4}, {"ATK", 40}, {"DEF", 3}, {"HP", 500}, {"CRD", 2}, {"SPEED", 6}, {"ProjectileSpeed", 9}});
    const BattlingPet pet{Data::CharacterData(row)};
    const BattlingUnit hero{Data::CharacterData(row)};
    EXPECT_EQ(hero.ProjectileSpeed(), 9);
    EXPECT_EQ(pet.ProjectileSpeed(), 0);
    EXPECT_EQ(std::make_tuple(pet.MagazineSize(), pet.RagePower(), pet.SunnaSplashRadius(), pet.MoveSpeed()),
              std::make_tuple(3.f, 240.f, 0.8f, 6.f));
    const auto heroValues = Attributes(hero);
    // The walk goes over the pet's attributes, the smaller set, and looks each up in the hero's.
    // The two exceptions are skipped before at(), which would throw for a name the hero does not
    // have.
    for (const auto& [name, text] : Attributes(pet)) {
        if (name == "ProjectileSpeed" || name == "CallOfBeastDamage") continue;
        EXPECT_EQ(text, heroValues.at(name)) << name;
    }
}

// Each out-of-battle set of a companion's record reaches its attack, health and defence, each by its own
// entry: the effect maps in turn, the upgrades added, the final base values taken (0 where one is missing).
TEST(BattlingPetRecord, OutOfBattleSetsReachAttackHealthAndDefenceEach) {
    using C = EnumEffectCalculateType;
    using E = Data::EnumEffectType;
    BattlingPet pet(Data::CharacterData(HeroRow(1, 40, 3, 500)));
    const BattlingPet::EffectMap effects{
        {E::Attack, {2, C::Multi}}, {E::MaxHealth, {100, C::Add}}, {E::Defense, {7, C::Assignment}}};
    const BattlingPet::EffectMap more{{E::MaxHealth, {2, C::Multi}}};
    // Maps apply in list order, each to the result of the one before: 500 + 100 = 600, then
    // doubled to 1200. The reverse order would give 1100.
    pet.ApplyOutOfBattleBuffs({&effects, nullptr, &more});
    EXPECT_EQ(std::make_tuple(pet.Attack(), pet.MaxHealth(), pet.Defense()),
              std::make_tuple(80.f, 1200.f, 7.f));
    pet.ApplyOutOfBattleUpgradeBuffs({{E::Attack, 5}, {E::MaxHealth, 50}, {E::Defense, 4}});
    EXPECT_EQ(std::make_tuple(pet.Attack(), pet.MaxHealth(), pet.Defense()),
              std::make_tuple(85.f, 1250.f, 11.f));
    // An empty set of upgrades changes nothing, unlike an empty set of final base values.
    pet.ApplyOutOfBattleUpgradeBuffs({});
    EXPECT_EQ(std::make_tuple(pet.Attack(), pet.MaxHealth(), pet.Defense()),
              std::make_tuple(85.f, 1250.f, 11.f));
    using B = Data::BaseAttrType;
    pet.ApplyOutOfBattleFinalBaseAttrBuffs({{B::ATK, 10}, {B::HP, 20}, {B::DEF, 30}});
    EXPECT_EQ(std::make_tuple(pet.Attack(), pet.MaxHealth(), pet.Defense()),
              std::make_tuple(10.f, 20.f, 30.f));
    // Attack and defence do not keep the 10 and 30 set just before; a missing entry resets them to
    // 0.
    pet.ApplyOutOfBattleFinalBaseAttrBuffs({{B::HP, 60}});
    EXPECT_EQ(std::make_tuple(pet.Attack(), pet.MaxHealth(), pet.Defense()), std::make_tuple(0.f, 60.f, 0.f));
}

// What the rows leave to the constructors (a hero's call of beast lasts three turns; hero and enemy knock
// back by 1; an enemy takes its entity from its row), and the final base values replacing attack, health and
// defence.
TEST(BattlingUnitRecord, FixedStartsAndTheFinalBaseValuesReplaceAllThree) {
    BattlingUnit hero = Hero(50, 7, 800);
    EXPECT_EQ(hero.CallOfBeastTurnCount(), 3);
    EXPECT_EQ(hero.KnockbackForce(), 1);
    const BattlingUnit enemy{Data::MonsterData(TableRows::Make<DRMonster>(
        {{"Id", 7}, {"ATK", 12.0f}, {"DEF", 3.0f}, {"HP", 90.0f}, {"Type", 1}, {"EntityId", 110001}}))};
    EXPECT_EQ(enemy.EntityId(), 110001);
    EXPECT_EQ(enemy.KnockbackForce(), 1);
    EXPECT_EQ(enemy.ProjectileNumber(), 1);
    hero.ApplyOutOfBattleFinalBaseAttrBuffs({});
    EXPECT_EQ(std::make_tuple(hero.Attack(), hero.MaxHealth(), hero.Defense()),
              std::make_tuple(0.f, 1.f, 0.f));
    plat::OrderedDictionary<Data::BaseAttrType, float> values;
    values.Set(Data::BaseAttrType::ATK, 10);
    values.Set(Data::BaseAttrType::HP, 20);
    values.Set(Data::BaseAttrType::DEF, 30);
    // The 1 seen above stands in only for a missing HP entry; a given 20 is taken as it is.
    hero.ApplyOutOfBattleFinalBaseAttrBuffs(values);
    EXPECT_EQ(std::make_tuple(hero.Attack(), hero.MaxHealth(), hero.Defense()),
              std::make_tuple(10.f, 20.f, 30.f));
}
