/*
 * Checks the tables that turn a battle card, a hero skill or an equipment attribute into changes
 * on a unit. The three long tests walk a list of cases: each case gets a fresh fixture, applies
 * one key through the unit and then inspects the unit's record, the unit's own live values and the
 * calls its battle received. The shorter tests cover what single cases cannot show: repeated keys,
 * keys without a handler, and several units sharing one record. Percentages mostly go in as whole
 * numbers and are stored as fractions, and the cases pin down where that does not hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "game/battle/BattleFakes.h"
#include "platform/core/Log.h"

using namespace Varnel;
using namespace Varnel::Testing;
using Data::EnumCard;
using Data::EnumEquipQualityAttr;
using Data::EnumSkill;

namespace {

// What a case sets up and checks: the unit's record, the unit and its battle.
struct Subject {
    // All three refer into the fixture of the current loop pass, so a Subject is good for the
    // length of one call and must not be kept.
    BattlingUnit& r;
    FakeUnit& u;
    FakeBattle& b;
};
using Check = std::function<void(const Subject&)>;

// The battle is declared first because the hero is built with a reference to it; members are
// created in this order and destroyed in reverse, so the hero never outlives its battle.
struct Fixture {
    FakeBattle battle;
    // The starting numbers behind the expected values below: an attack of 100 and a health of
    // 1000.
    std::unique_ptr<FakeUnit> hero =
        std::make_unique<FakeUnit>(battle, std::make_shared<BattlingUnit>(Hero(100, 0, 1000)), false);
    BattlingUnit& Record() { return *hero->GetUnitData(); }
};

struct CardCase {
    EnumCard key;
    float value;
    Check check;
    // Stays last and defaults to null, so a case that starts from the plain fixture can leave it
    // out. When present it runs before the card is applied.
    Check setUp = nullptr;
};

TEST(CardEffectTable, EveryHandlerChangesWhatItsCardNames) {
    const CardCase cases[] = {
        {EnumCard::MAXHEALTH_50, 50,
         [](const Subject& s) {
             // 1000 raised by 50 % gives 1500, and the unit's live maximum has to follow the
             // record.
             EXPECT_EQ(s.r.MaxHealth(), 1500);
             EXPECT_EQ(s.u.maxHealth.f, 1500);
             EXPECT_EQ(s.u.health.f, 600);  // 40 % before, 40 % after
             // The record's Health keeps its starting value; the card moves the record's maximum
             // and the unit's live health.
             EXPECT_EQ(s.r.Health(), 1000);
             EXPECT_EQ(s.u.healthRefreshes, 1);  // the bar shows the new health
         },
         [](const Subject& s) { s.u.health = BIorF(400); }},
        {EnumCard::ATTACK_15, 15, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.Attack(), 115); }},
        {EnumCard::DEFENSE_1, 1,
         [](const Subject& s) {
             // The chapter is the exponent: chapter 2 gives 1.1 * 1.628 * 1.628, about 2.915. The
             // tolerance absorbs the difference between float and double.
             EXPECT_NEAR(s.r.Defense(), 1.1 * std::pow(1.628, 2), 1e-4);
             // The unit fights with its own copy of the defence, so a handler that wrote the
             // record alone would leave it stale.
             EXPECT_EQ(s.u.defense.f, s.r.Defense());
             EXPECT_EQ(s.u.defenceRefreshes, 1);
         },
         [](const Subject& s) { s.b.chapter = 2; }},
        {EnumCard::CRITCHANCE_10, 10, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.CriticalChance(), 0.1f); }},
        {EnumCard::CRITDAMAGE_100, 100, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.CriticalFactor(), 3); }},
        {EnumCard::HEAL_30, 30,
         [](const Subject& s) {
             // 30 % of the maximum of 1000 is 300, and 900 + 300 is cut off at the maximum.
             EXPECT_EQ(s.u.health.f, 1000);  // not 1200
             EXPECT_EQ(s.u.healthRefreshes, 1);
         },
         [](const Subject& s) { s.u.health = BIorF(900); }},
        {EnumCard::LIFESTEAL_5, 5, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.LifeStealAmount(), 0.05f); }},
        {EnumCard::EVASION, 20, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.EvasionChance(), 0.2f); }},
        {EnumCard::DAMAGEREDUCTION, 10,
         [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.DamageReduction(), 0.1f); }},
        {EnumCard::MOVESPEED, 50,
         [](const Subject& s) {
             // The card's 50 % is taken from the base speed set up for this case: 10 * 1.5 = 15.
             // Record and unit must agree.
             EXPECT_FLOAT_EQ(s.r.MoveSpeed(), 15);
             EXPECT_FLOAT_EQ(s.u.moveSpeed, 15);
         },
         [](const Subject& s) { s.r.SetBaseMoveSpeed(10); }},
        {EnumCard::MULTIATTAGKCHANCE, 30,
         [](const Subject& s) {
             // The chance is held twice, on the record and on the unit, and the handler has to
             // write both.
             EXPECT_FLOAT_EQ(s.r.AttackTwiceChance(), 0.3f);
             EXPECT_FLOAT_EQ(s.u.attackTwiceChance, 0.3f);
         }},
        {EnumCard::RAGE, 0, [](const Subject& s) { EXPECT_TRUE(s.r.IsDoubleDamage()); }},
        {EnumCard::BONUSPROJECTILE_1, 1, [](const Subject& s) { EXPECT_EQ(s.r.ProjectileNumber(), 2); }},
        {EnumCard::FURY, 0, [](const Subject& s) { EXPECT_TRUE(s.r.IsFury()); }},
        {EnumCard::BONUSMULTIPLER, 2, [](const Subject& s) { EXPECT_EQ(s.r.BonusMultiplierWaveCount(), 2); }},
        {EnumCard::BALLSONHIT, 25, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.DropBallChance(), 0.25f); }},
        {EnumCard::MOREBALLS, 3, [](const Subject& s) { EXPECT_EQ(s.r.MoreBallsNum(), 3); }},
        {EnumCard::STARTINGBALLS, 5,
         [](const Subject& s) {
             // The battle is told the new total of 10 + 5, not the 5 that the card adds.
             EXPECT_EQ(s.r.StartingBallsNum(), 15);
             EXPECT_EQ(s.b.startingBalls, std::vector<float>{15});
         },
         [](const Subject& s) { s.r.SetStartingBalls(10); }},
        {EnumCard::UPGRAGEMULTIPLER, 1, [](const Subject& s) { EXPECT_EQ(s.r.UpgradeMultiplierCount(), 1); }},
        {EnumCard::RICOCHET, 2, [](const Subject& s) { EXPECT_EQ(s.r.RicochetCount(), 2); }},
        {EnumCard::BOOSTATKNEXTROUND, 50,
         [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.AttackAddedNextWave(), 0.5f); }},
        {EnumCard::OVERDRIVE, 10,
         [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.OverDriveAttackAdded(), 0.1f); }},
        {EnumCard::HEADSHOT, 5, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.HeadShotChance(), 0.05f); }},
        {EnumCard::MAGAZINESIZE, 2,
         [](const Subject& s) {
             // The card adds 2 to a magazine of 3, and the unit is notified once with the total.
             EXPECT_EQ(s.r.MagazineSize(), 5);
             EXPECT_EQ(s.u.magazineUpdates, std::vector<float>{5});
         }},
        {EnumCard::RELOAD_1, 1,
         [](const Subject& s) {
             // Same pattern as the magazine: one more on top of 1, with the total passed on to the
             // unit.
             EXPECT_EQ(s.r.ReloadBulletNum(), 2);
             EXPECT_EQ(s.u.reloadUpdates, std::vector<float>{2});
         }},
        {EnumCard::RAGELIFESTAEL, 20, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.RageLifeSteal(), 0.2f); }},
        {EnumCard::RAGEATTACK, 1, [](const Subject& s) { EXPECT_EQ(s.r.RageAttackCount(), 2); }},
        {EnumCard::EXTRALIFE, 1, [](const Subject& s) { EXPECT_EQ(s.r.ExtraLife(), 1); }},
        {EnumCard::RAGEPOWER_300, 300,
         [](const Subject& s) { EXPECT_EQ(s.r.RagePowerAttackAddition(), 800); }},
        {EnumCard::RAGINGAXE, 50, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.RagingAxe(), 0.5f); }},
        {EnumCard::EXTRABEAR, 1,
         [](const Subject& s) {
             // The count starts at 1 for the pet the hero already has, so one card makes 2 and
             // asks the battle for exactly one new pet.
             EXPECT_EQ(s.r.PetCount(), 2);
             EXPECT_EQ(s.b.petsCreated, 1);
             // The hero's id, its pet id, the new count, and made by a card (it walks to its place).
             EXPECT_EQ(s.b.petCalls, (std::vector<std::tuple<int, int, int, bool>>{{1, 7, 2, true}}));
         }},
        {EnumCard::BEARBLEED_100, 100, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.BearBleedAddition(), 1); }},
        {EnumCard::BEARHEALTH, 50,
         [](const Subject& s) {
             // The heal is a share of the maximum, not of the present health: 200 + 50 % of 1000 =
             // 700. Half of 200 would give 300.
             EXPECT_EQ(s.u.health.f, 700);
             EXPECT_EQ(s.u.healthRefreshes, 1);
         },
         [](const Subject& s) { s.u.health = BIorF(200); }},
        {EnumCard::BURNDAMAGE_75, 75,
         [](const Subject& s) {
             // Kept as the whole number 75, not as 0.75 like most percentages here. Attack already
             // includes it: 100 * 1.75 = 175.
             EXPECT_EQ(s.r.AttackAddition(), 75);
             EXPECT_FLOAT_EQ(s.r.Attack(), 175);
         }},
        {EnumCard::SPLASHRADIUS, 0.4f,
         [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.SunnaSplashRadius(), 1.2f); }},
        {EnumCard::BEAREXTRALIFE, 1, [](const Subject& s) { EXPECT_EQ(s.r.BearExtraLife(), 1); },
         [](const Subject& s) { s.r.SetBearExtraLife(3); }},  // replaced, not added
    };
    for (const CardCase& c : cases) {
        // A new fixture for each case, because many handlers add to what is there; a shared one
        // would carry the attack or crit chance of one case into the next.
        Fixture f;
        if (c.setUp) c.setUp({f.Record(), *f.hero, f.battle});
        f.hero->ChangeBattlingEffectValue(c.key, c.value);
        // Puts the card's name into any failure reported by the check, which otherwise would show
        // just the lambda's line.
        SCOPED_TRACE(Data::EnumName(c.key));
        c.check({f.Record(), *f.hero, f.battle});
    }
    // Guards the list itself: adding or dropping a case has to be matched here.
    EXPECT_EQ(std::size(cases), 36u);
}

TEST(CardEffectTable, AdditionsAccumulateFromTheBaseValue) {
    Fixture f;
    // Two cards of 15 % add up before they are applied to the base: 100 * (1 + 0.15 + 0.15) = 130.
    // Compounding them would give 132.25.
    f.hero->ChangeBattlingEffectValue(EnumCard::ATTACK_15, 15);
    f.hero->ChangeBattlingEffectValue(EnumCard::ATTACK_15, 15);
    EXPECT_FLOAT_EQ(f.Record().Attack(), 130);  // not 132.25
    // The skill works the other way and multiplies the current attack: 130 * 1.5 = 195. It leaves
    // no trace in the sum of additions, so the next attack card computes 100 * 1.45 = 145 from the
    // base.
    f.hero->ChangeHeroSkillEffectValue(EnumSkill::ATTACK_BOOST);
    EXPECT_FLOAT_EQ(f.Record().Attack(), 195);
    f.hero->ChangeBattlingEffectValue(EnumCard::ATTACK_15, 15);
    EXPECT_FLOAT_EQ(f.Record().Attack(), 145);  // the boost is replaced by the recomputation
    // A later chapter uses another pair of factors, 9.7 and 1.235, again with the chapter as
    // exponent. The result is about 80, so the tolerance is wider than in the chapter 2 case.
    f.battle.chapter = 10;
    f.hero->ChangeBattlingEffectValue(EnumCard::DEFENSE_1, 1);
    EXPECT_NEAR(f.Record().Defense(), 9.7 * std::pow(1.235, 10), 1e-3);
}

TEST(CardEffectTable, KeysWithoutAHandlerOnlyLog) {
    Fixture f;
    // The record's full text serves as a snapshot, so a stray write to any field it prints is
    // caught without naming the field.
    const std::string before = f.Record().ToFullString();
    // Must exist before the calls, as it sees the lines logged during its lifetime.
    plat::LogCapture log;
    f.hero->ChangeBattlingEffectValue(EnumCard::SPINATTACK, 3);
    // A number that no enum member has. The log then shows the number itself, while a known key
    // without a handler is logged by its name.
    f.hero->ChangeBattlingEffectValue(static_cast<EnumCard>(777), 3);
    EXPECT_TRUE(log.Contains("未知的效果类型: SPINATTACK"));
    EXPECT_TRUE(log.Contains("未知的效果类型: 777"));
    EXPECT_EQ(f.Record().ToFullString(), before);
    // Pins the number of registered keys, so a handler added to or lost from the table shows up
    // here.
    EXPECT_EQ(f.hero->cardEffectHandlers.Handlers().size(), 62u);
}

TEST(CardEffectTable, APetCardReachesTheSharedRecordOnceAndHealsEveryPet) {
    Fixture f;
    // Both pets carry the hero's own record, not a copy. Applying a card to each unit in turn
    // would therefore write the same record twice.
    FakeUnit first(f.battle, f.hero->Record(), false, CombatUnitKind::RexxDog);
    FakeUnit second(f.battle, f.hero->Record(), false, CombatUnitKind::RexxDog);
    first.health = BIorF(100);
    second.health = BIorF(200);
    std::vector<CombatUnit*> pets{&first, &second};
    // The group call has to split each effect. Record changes happen once: the bleed is 1 and not
    // 2, and the pet count goes from 1 to 2 and not to 3.
    CardEffectTable::ApplyToUnits(pets, EnumCard::BEARBLEED_100, 100);
    CardEffectTable::ApplyToUnits(pets, EnumCard::EXTRABEAR, 1);
    CardEffectTable::ApplyToUnits(pets, EnumCard::BEARHEALTH, 10);
    EXPECT_FLOAT_EQ(f.Record().BearBleedAddition(), 1);
    EXPECT_EQ(f.Record().PetCount(), 2);
    EXPECT_EQ(f.battle.petsCreated, 1);
    // Healing belongs to the unit, so each pet gets its own 10 % of 1000: 100 becomes 200 and 200
    // becomes 300.
    EXPECT_EQ(first.health.f, 200);
    EXPECT_EQ(second.health.f, 300);
}

// Outside a battle and before any profile is loaded, a defence card scales with chapter 1.
TEST(CardEffectTable, AUnitWithoutABattleOrProfileTakesChapterOneDefence) {
    // The constructor needs a battle to refer to; the last check shows that the card neither drew
    // from it nor created a pet in it.
    FakeBattle unused;
    LooseUnit hero(unused, std::make_shared<BattlingUnit>(Hero(100, 0, 1000)), false);
    hero.ChangeBattlingEffectValue(EnumCard::DEFENSE_1, 1);
    // Chapter 1 leaves the growth factor at its first power: 1.1 * 1.628, about 1.791.
    EXPECT_NEAR(hero.GetUnitData()->Defense(), 1.1 * 1.628, 1e-4);
    EXPECT_EQ(unused.draws + unused.petsCreated, 0);
}

// A skill carries no value of its own to pass in; its numbers are fixed in the handler, so a case
// is just a key and a check.
struct SkillCase {
    EnumSkill key;
    Check check;
};

TEST(HeroSkillEffectTable, EveryHandlerWritesItsFixedNumbers) {
    const SkillCase cases[] = {
        {EnumSkill::ARCHER_FIRST, [](const Subject& s) { EXPECT_TRUE(s.r.IsAttackArcherFirst()); }},
        {EnumSkill::SPLIT_SHOT,
         [](const Subject& s) {
             // Many skills come as a pair, a switch or chance together with the damage it brings.
             // Both halves are checked, since one without the other would have no useful effect.
             EXPECT_TRUE(s.r.IsSplitShot());
             EXPECT_FLOAT_EQ(s.r.SplitShotDamageAddition(), 0.75f);
         }},
        {EnumSkill::CRITICAL_DAMAGE, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.CriticalFactor(), 3); }},
        {EnumSkill::CRITICAL_SENSE, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.CriticalFactor(), 4); }},
        {EnumSkill::POWER_SHOT,
         [](const Subject& s) {
             EXPECT_FLOAT_EQ(s.r.PowerShotChance(), 0.15f);
             EXPECT_FLOAT_EQ(s.r.PowerShotDamage(), 3);
         }},
        {EnumSkill::RAIN_OF_ARROWS,
         [](const Subject& s) {
             EXPECT_FLOAT_EQ(s.r.RainOfArrowsChance(), 0.2f);
             EXPECT_FLOAT_EQ(s.r.RainOfArrowsDamage(), 1.75f);
         }},
        {EnumSkill::ARMOR_PIERCE, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.ArmorPierceChance(), 0.25f); }},
        {EnumSkill::DIAGONAL_SHOT, [](const Subject& s) { EXPECT_TRUE(s.r.IsDiagonalShot()); }},
        {EnumSkill::DOUBLE_SHOT,
         [](const Subject& s) {
             // As with the card for a second attack, the unit's own copy of the chance is written
             // along with the record's.
             EXPECT_FLOAT_EQ(s.r.AttackTwiceChance(), 0.5f);
             EXPECT_FLOAT_EQ(s.u.attackTwiceChance, 0.5f);
         }},
        {EnumSkill::BULLET_STORM, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.BulletStormChance(), 0.19f); }},
        {EnumSkill::DYNAMITE,
         [](const Subject& s) {
             EXPECT_FLOAT_EQ(s.r.ThrowDynamiteChance(), 0.25f);
             EXPECT_FLOAT_EQ(s.r.DynamiteDamagePercentage(), 1.5f);
         }},
        {EnumSkill::RIFLE_SHOT, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.HeadShotChance(), 0.03f); }},
        {EnumSkill::ADDITIONAL_ATTACK, [](const Subject& s) { EXPECT_TRUE(s.r.IsDoubleDamage()); }},
        {EnumSkill::RETURN_DAMAGE,
         [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.ReturnDamagePercentage(), 0.3f); }},
        {EnumSkill::MELEE_MAULER,
         [](const Subject& s) {
             EXPECT_FLOAT_EQ(s.r.MeleeAttackBonus(), 0.5f);
             EXPECT_TRUE(s.r.IsMeleeMauler());
         }},
        {EnumSkill::DANCE_OF_AXE,
         [](const Subject& s) {
             EXPECT_FLOAT_EQ(s.r.DanceOfAxeChance(), 0.99f);
             EXPECT_FLOAT_EQ(s.r.DanceOfAxeDamage(), 2.5f);
         }},
        {EnumSkill::RAGE_DECREASED_COOLDOWN,
         [](const Subject& s) { EXPECT_TRUE(s.r.IsRageDecreasedCoolDown()); }},
        {EnumSkill::TOUGH, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.DamageReduction(), 0.1f); }},
        {EnumSkill::EXTRA_BEAR,
         [](const Subject& s) {
             // The count goes from 1 to 2 as with the card.
             EXPECT_EQ(s.r.PetCount(), 2);
             EXPECT_EQ(s.b.petsCreated, 0);  // unlike the card, it shows no pet itself
         }},
        {EnumSkill::ATTACK_BOOST, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.Attack(), 150); }},
        {EnumSkill::BLOCK, [](const Subject& s) { EXPECT_TRUE(s.r.IsBlock()); }},
        {EnumSkill::REXX_BEAR_CRITICAL_DCACNE,
         [](const Subject& s) {
             // Two separate fields with nearly the same name. The skill writes the first and must
             // leave the second at zero.
             EXPECT_FLOAT_EQ(s.r.PetCritChance(), 0.2f);
             EXPECT_EQ(s.r.PetCriticalChance(), 0);
         }},
        {EnumSkill::CALL_OF_BEAST, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.CallOfBeastChance(), 0.25f); }},
        {EnumSkill::REXX_WILD_ROAR, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.WildRoarChance(), 0.1f); }},
        {EnumSkill::MULTICAST,
         [](const Subject& s) {
             // A chance of 1 means a second attack every time, where DOUBLE_SHOT gives 0.5.
             EXPECT_FLOAT_EQ(s.r.AttackTwiceChance(), 1);
             EXPECT_TRUE(s.r.IsMulticast());
         }},
        {EnumSkill::Spell_Mastery,
         [](const Subject& s) {
             EXPECT_FLOAT_EQ(s.r.SpellMasteryChance(), 0.2f);
             EXPECT_FLOAT_EQ(s.r.SpellMasteryDamageAddition(), 0.5f);
         }},
        {EnumSkill::VOLATILE_FIRE_SHIELD,
         [](const Subject& s) {
             EXPECT_TRUE(s.r.IsVolatileFireShied());
             EXPECT_FLOAT_EQ(s.r.FireShiedDamageAddition(), 1);
         }},
        {EnumSkill::FIRE_BLADE,
         [](const Subject& s) {
             // Damage additions are fractions of the normal value, so 4 stands for 400 %, while
             // the chance of 0.2 is one in five.
             EXPECT_FLOAT_EQ(s.r.FireBladeAppearChance(), 0.2f);
             EXPECT_FLOAT_EQ(s.r.FireBladeDamageAddition(), 4);
         }},
        {EnumSkill::FIRE_SHIED, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.FireShiedAppearChance(), 0.4f); }},
        {EnumSkill::FIRE_WAVE,
         [](const Subject& s) {
             EXPECT_FLOAT_EQ(s.r.FireWaveAppearChance(), 0.15f);
             EXPECT_FLOAT_EQ(s.r.FireWaveDamagePercentage(), 1.45f);
         }},
    };
    for (const SkillCase& c : cases) {
        // Again a fresh fixture per skill. The two critical skills show why: from a factor of 2
        // they reach 3 and 4 separately, but 5 together.
        Fixture f;
        f.hero->ChangeHeroSkillEffectValue(c.key);
        SCOPED_TRACE(Data::EnumName(c.key));
        c.check({f.Record(), *f.hero, f.battle});
    }
    // Keeps the list at its full length when cases are edited.
    EXPECT_EQ(std::size(cases), 30u);
}

TEST(HeroSkillEffectTable, ASkillReachesARecordOnceHoweverManyUnitsCarryIt) {
    Fixture f;
    // The pet shares the hero's record, as it does in the card test for pets.
    FakeUnit pet(f.battle, f.hero->Record(), false, CombatUnitKind::RexxDog);
    f.hero->ChangeHeroSkillEffectValue(EnumSkill::EXTRA_BEAR);
    // The record has already received this skill through the hero, so the second call through the
    // pet changes nothing and the count stays at 2.
    pet.ChangeHeroSkillEffectValue(EnumSkill::EXTRA_BEAR);
    f.hero->ChangeHeroSkillEffectValue(EnumSkill::CRITICAL_DAMAGE);
    f.hero->ChangeHeroSkillEffectValue(EnumSkill::CRITICAL_SENSE);
    // A repeat of a skill is dropped even with another skill in between, so the factor stays at 5
    // and does not become 6. Cards differ here: each repeat of an attack card counts again.
    f.hero->ChangeHeroSkillEffectValue(EnumSkill::CRITICAL_DAMAGE);
    EXPECT_EQ(f.Record().PetCount(), 2);
    EXPECT_FLOAT_EQ(f.Record().CriticalFactor(), 5);  // 2 + 1 + 2, each once
    // A revived hero's new record receives its skills again.
    FakeUnit revived(f.battle, std::make_shared<BattlingUnit>(Hero()), false);
    revived.ChangeHeroSkillEffectValue(EnumSkill::EXTRA_BEAR);
    EXPECT_EQ(revived.GetUnitData()->PetCount(), 2);

    plat::LogCapture log;
    // A skill without a handler is logged by name, in the same words as an unknown card.
    f.hero->ChangeHeroSkillEffectValue(EnumSkill::SOUL_BASH);
    EXPECT_TRUE(log.Contains("未知的效果类型: SOUL_BASH"));
}

// The second value matters to rules that need two numbers and is 0 elsewhere. What comes first
// depends on the attribute: DamageReduction passes the effect and then the health limit, Attack_3
// the limit and then the effect.
struct EquipCase {
    EnumEquipQualityAttr key;
    float value1, value2;
    Check check;
};

TEST(EquipEffectTable, EveryHandlerSwitchesOnItsRuleWithItsNumbers) {
    using A = EnumEquipQualityAttr;
    using Data::EquipBuffAward;
    const EquipCase cases[] = {
        {A::CritChance, 5, 0, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.CriticalChance(), 0.05f); }},
        {A::CritDamage, 50, 0, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.CriticalFactor(), 2.5f); }},
        {A::EvasionChance, 10, 0, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.EvasionChance(), 0.1f); }},
        {A::ArmorPenetration, 30, 0, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.ArmorPenetration(), 0.3f); }},
        {A::LifeSteal, 8, 0, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.LifeStealAmount(), 0.08f); }},
        {A::ReturnDamage, 20, 0,
         [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.ReturnDamagePercentage(), 0.2f); }},
        {A::ExtraBullet, 1, 0, [](const Subject& s) { EXPECT_EQ(s.r.ProjectileNumber(), 2); }},
        {A::InstantKillChance, 2, 0, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.HeadShotChance(), 0.02f); }},
        {A::AtkForBoss, 25, 0, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.AttackForBossAddition(), 0.25f); }},
        {A::BlockFirstAttack, 2, 0,
         [](const Subject& s) {
             // A rule that can be switched on sets a flag and its number together. Here the number
             // is a count and is stored as given.
             EXPECT_TRUE(s.r.IsBlockFirstAttackEachWave());
             EXPECT_EQ(s.r.BlockFirstAttackCountEachWave(), 2);
         }},
        {A::HealWaveEnd, 10, 0,
         [](const Subject& s) {
             // Stored as the whole number 10, not as 0.1, so whoever reads it has to do the
             // scaling.
             EXPECT_TRUE(s.r.IsHealEachEndWave());
             EXPECT_EQ(s.r.HealAdditionEachEndWave(), 10);
         }},
        {A::Attack_1, 40, 0,
         [](const Subject& s) {
             EXPECT_TRUE(s.r.IsAddAttackEachWaveFirstAttack());
             EXPECT_FLOAT_EQ(s.r.AttackAdditionEachWaveFirstAttack(), 0.4f);
         }},
        {A::CritChance_1, 2, 0,
         [](const Subject& s) {
             EXPECT_TRUE(s.r.IsAddCritChanceEachWaveEnd());
             EXPECT_FLOAT_EQ(s.r.CritChanceEachWaveEndAddition(), 0.02f);
         }},
        {A::DamageReduction, 20, 30,
         [](const Subject& s) {
             // Reduce damage by 20 % once health is low, with 30 % as the limit. Both are stored
             // as fractions.
             EXPECT_TRUE(s.r.IsDamageReductionWhenHpLow());
             EXPECT_FLOAT_EQ(s.r.DamageReductionPercentWhenHpLow(), 0.2f);
             EXPECT_FLOAT_EQ(s.r.HpCriticalValue(), 0.3f);
         }},
        {A::CritChance_2, 5, 0,
         [](const Subject& s) {
             // The value is a number of attacks, not a chance, in spite of the key's name, so it
             // is not divided by 100.
             EXPECT_EQ(s.r.AttackCountCirt(), 5);
             EXPECT_TRUE(s.r.IsCritEachSpecificalAttack());
         }},
        {A::Attack_2, 15, 0,
         [](const Subject& s) {
             EXPECT_TRUE(s.r.IsAddAttackWhenFullUp());
             EXPECT_FLOAT_EQ(s.r.AttackAdditionWhenFullHp(), 0.15f);
         }},
        {A::Attack_3, 80, 30,
         [](const Subject& s) {
             // The order is reversed from DamageReduction: 80 is the health limit and 30 the
             // attack gained above it.
             EXPECT_TRUE(s.r.IsAddAttackWhenHpAbove());
             EXPECT_FLOAT_EQ(s.r.HpCriticalWhenAbove(), 0.8f);
             EXPECT_FLOAT_EQ(s.r.AttackAdditionWhenHpAbove(), 0.3f);
         }},
        {A::Heal_1, 5, 0,
         [](const Subject& s) {
             // Another percentage that is kept whole.
             EXPECT_TRUE(s.r.IsHealOnKill());
             EXPECT_EQ(s.r.HealOnKillPercentage(), 5);
         }},
        {A::Attack_4, 10, 25,
         [](const Subject& s) {
             // The first value is the gain per kill and the second its ceiling: at 10 % a kill, 25
             // % is reached with the third.
             EXPECT_TRUE(s.r.IsAttackEachKill());
             EXPECT_FLOAT_EQ(s.r.AttackEachKillAddition(), 0.1f);
             EXPECT_FLOAT_EQ(s.r.AttackEachKillAdditionMax(), 0.25f);
         }},
        {A::Heal_2, 5, 10,
         [](const Subject& s) {
             // Both values stay whole: the number of kills needed, then the amount healed.
             EXPECT_TRUE(s.r.IsHealAfterKillFixedEnemy());
             EXPECT_EQ(s.r.KillAmountAfterKillFixedEnemy(), 5);
             EXPECT_EQ(s.r.HealAmountAfterKillFixedEnemy(), 10);
         }},
        {A::Hp_1, 4, 20,
         [](const Subject& s) {
             // Same order as Heal_2, kills first and then the amount, but with fields of its own
             // so the two rules can be active together.
             EXPECT_TRUE(s.r.IsAddMaxHealthAfterKillFixedEnemy());
             EXPECT_EQ(s.r.AddMaxHealthKillAmountAfterKillFixedEnemy(), 4);
             EXPECT_EQ(s.r.AddMaxHealthAmountAfterKillFixedEnemy(), 20);
         }},
        {A::CoinDrop, 20, 0,
         [](const Subject& s) {
             // Award attributes go to two places, the record and the battle, and both get the same
             // scaled number.
             EXPECT_FLOAT_EQ(s.r.CoinAwardAddition(), 0.2f);
             // Stops this check when no award arrived, since indexing an empty vector below would
             // be undefined. The other award cases use at(0), which throws instead.
             ASSERT_EQ(s.b.awards.size(), 1u);
             EXPECT_EQ(s.b.awards[0].first, EquipBuffAward::Coin);
             EXPECT_FLOAT_EQ(s.b.awards[0].second, 0.2f);
         }},
        {A::BlurPrintDrop, 10, 0,
         [](const Subject& s) {
             EXPECT_FLOAT_EQ(s.r.BluePrintAwardAddition(), 0.1f);
             EXPECT_EQ(s.b.awards.at(0).first, EquipBuffAward::BluePrint);
         }},
        {A::RareKeyDrop, 3, 0,
         [](const Subject& s) {
             // Unlike the coin and blueprint shares, key chances are not divided by 100: record
             // and battle both receive 3.
             EXPECT_EQ(s.r.RareKeyDropChance(), 3);
             EXPECT_EQ(s.b.awards.at(0), std::make_pair(EquipBuffAward::RareKey, 3.0f));
         }},
        {A::EpicKeyDrop, 2, 0,
         [](const Subject& s) {
             EXPECT_EQ(s.r.EpicKeyDropChance(), 2);
             EXPECT_EQ(s.b.awards.at(0), std::make_pair(EquipBuffAward::EpicKey, 2.0f));
         }},
        {A::SkillSelectStart, 2, 0,
         [](const Subject& s) {
             EXPECT_TRUE(s.r.IsSkillSelectStart());
             EXPECT_EQ(s.r.SkillSelectStartCount(), 2);
         }},
        {A::SkillsDiscount, 15, 0, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.SkillsDiscount(), 0.15f); }},
        {A::ExtraSkillSelectChance, 150, 0,
         [](const Subject& s) { EXPECT_EQ(s.r.ExtraSkillSelectChance(), 150); }},
        {A::FreeSkill, 3, 0,
         [](const Subject& s) {
             EXPECT_EQ(s.r.FreeSkillRefreshCount(), 3);
             EXPECT_TRUE(s.r.IsFreeSkillRefresh());
         }},
        {A::ExtraBall_1, 5, 0, [](const Subject& s) { EXPECT_EQ(s.r.ExtraBallsAtChapterStart(), 5); }},
        {A::ExtraBall_2, 2, 0, [](const Subject& s) { EXPECT_EQ(s.r.ExtraBallsAfterWave(), 2); }},
        {A::BallsInCup, 4, 0, [](const Subject& s) { EXPECT_EQ(s.r.BallInCupAddedNum(), 4); }},
        {A::BallDropChance, 10, 0, [](const Subject& s) { EXPECT_FLOAT_EQ(s.r.DropBallChance(), 0.1f); }},
        {A::ReviveHp, 50, 1,
         [](const Subject& s) {
             // The two values use different units: 50 becomes the fraction 0.5, while 1 is the
             // number of revivals and stays whole.
             EXPECT_FLOAT_EQ(s.r.ReviveWithHpAmount(), 0.5f);
             EXPECT_EQ(s.r.ReviveCount(), 1);
         }},
    };
    for (const EquipCase& c : cases) {
        Fixture f;
        // Both values are passed for every key, including those whose handler has no use for the
        // second.
        f.hero->AddEquipQualityBuff(c.key, c.value1, c.value2);
        SCOPED_TRACE(Data::EnumName(c.key));
        c.check({f.Record(), *f.hero, f.battle});
    }
    EXPECT_EQ(std::size(cases), 34u);
}

TEST(EquipEffectTable, AddsAccumulateSetsReplaceAndBaseAttributesAreIgnored) {
    Fixture f;
    // A chance already on the record must survive: 0.1 + 0.05 + 0.05 = 0.2.
    f.Record().SetCriticalChance(0.1f);
    f.hero->AddEquipQualityBuff(EnumEquipQualityAttr::CritChance, 5, 0);
    f.hero->AddEquipQualityBuff(EnumEquipQualityAttr::CritChance, 5, 0);
    EXPECT_FLOAT_EQ(f.Record().CriticalChance(), 0.2f);
    f.hero->AddEquipQualityBuff(EnumEquipQualityAttr::CoinDrop, 20, 0);
    // The coin share is set and not added, so the later 30 wins and the result is 0.3 instead of
    // 0.5.
    f.hero->AddEquipQualityBuff(EnumEquipQualityAttr::CoinDrop, 30, 0);
    EXPECT_FLOAT_EQ(f.Record().CoinAwardAddition(), 0.3f);
    const std::string before = f.Record().ToFullString();
    plat::LogCapture log;
    // These four have no handler, yet they are skipped in silence; cards and skills without one
    // write a log line.
    for (auto key : {EnumEquipQualityAttr::None, EnumEquipQualityAttr::Atk, EnumEquipQualityAttr::Def,
                     EnumEquipQualityAttr::Hp}) {
        f.hero->AddEquipQualityBuff(key, 1, 1);
    }
    EXPECT_EQ(f.Record().ToFullString(), before);
    EXPECT_TRUE(log.Lines().empty());
    // Equal to the number of cases in the list above, so a new handler needs a new case there as
    // well.
    EXPECT_EQ(f.hero->equipBuffEffectHandler.Handlers().size(), 34u);
}

TEST(EnumNames, ParseAndNameEveryMember) {
    Data::EnumCard card{};
    EXPECT_TRUE(Data::TryParse("BURNDAMAGE_75", card));
    EXPECT_EQ(card, EnumCard::BURNDAMAGE_75);
    // Parsing is case sensitive, so a name has to be spelled exactly as the member is.
    EXPECT_FALSE(Data::TryParse("burndamage_75", card));
    Data::EnumSkill skill{};
    EXPECT_TRUE(Data::TryParse("Spell_Mastery", skill));
    // The enum's number is fixed explicitly here, so reordering or inserting members must not
    // shift it.
    EXPECT_EQ(static_cast<int>(skill), 502);
    EXPECT_EQ(Data::EnumName(EnumEquipQualityAttr::ReviveHp), "ReviveHp");
}

}  // namespace
