/*
 * Drives the damage stages with fake units in a fake battle and checks the numbers that come out.
 * Some cases call a single DamagePipeline stage directly; others send a whole hit through the
 * target with Melee, which also moves health, texts, counters and completions. Chance is
 * controlled by queueing draws in the battle, in the order pierce, evasion, critical. A death is
 * only begun by the lethal hit: its removal and its completion wait until battle.Flush() runs the
 * delayed work, so a case that looks at removals must flush first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/DamagePipeline.h"
#include "game/battle/BattleFakes.h"
#include "platform/core/Log.h"

using namespace Varnel;
using namespace Varnel::Testing;

namespace {

// A hero (attacker) and an enemy (target), both without defence, chances or bonuses unless a case sets them.
class DamagePipelineTest : public ::testing::Test {
protected:
    // Unlike an enemy, the hero is not entered in the battle's enemy list, so it plays no part in
    // the enemies' summed health.
    std::unique_ptr<FakeUnit> MakeHero(int atk = 100, int def = 0, int hp = 1000,
                                       CombatUnitKind kind = CombatUnitKind::Unit) {
        return std::make_unique<FakeUnit>(battle, std::make_shared<BattlingUnit>(Hero(atk, def, hp)), false,
                                          kind);
    }
    std::unique_ptr<FakeUnit> MakeEnemy(float atk = 10, float def = 0, float hp = 100, int type = 1) {
        auto enemy = std::make_unique<FakeUnit>(
            battle, std::make_shared<BattlingUnit>(Enemy(atk, def, hp, type)), true);
        // The list holds a plain pointer while the caller owns the unit, so the returned pointer
        // has to be kept for as long as the battle may still walk its enemies.
        battle.enemies.push_back(enemy.get());
        return enemy;
    }
    // Draws that fail every test (1 is above every chance below 1 and not below any chance).
    void NoLuck(int count) {
        // A chance of exactly 1 still succeeds on these draws where the test accepts equality, as
        // evasion and critical hits do.
        for (int i = 0; i < count; ++i) battle.scriptedDraws.push_back(1.0f);
    }
    // Sends one hit through every stage and returns the value as the stages left it, since the
    // target changes it by reference: 0 for an evaded or blocked hit, the doubled damage for a
    // critical one. The completions counter, when given, goes up each time the hit's action
    // reports its end, which for a lethal hit is after this method has returned.
    BIorF Melee(FakeUnit& target, FakeUnit& source, float damage, int* completions = nullptr,
                bool dot = false) {
        BIorF value(damage);
        target.ReceiveMeleeDamage(
            value, &source,
            [completions] {
                if (completions) ++*completions;
            },
            dot);
        // A hit that is evaded, blocked or falls on a dead unit uses fewer draws than were queued.
        // Left in place, the rest would be read by the next hit and shift its pierce, evasion and
        // critical tests. Cases that call a stage directly do not get this clearing.
        battle.scriptedDraws.clear();  // a case scripts the draws of one hit at a time
        return value;
    }

    // As a fixture member it is built before the units of a test body and destroyed after them, so
    // the units can refer to it throughout.
    FakeBattle battle;
};

// Damage above the defence loses the defence; damage that cannot break it keeps a fixed share
// instead of dropping to zero or below.
TEST_F(DamagePipelineTest, DefencePassesAShareOrIsSubtracted) {
    struct Case {
        float damage, defense, reduction, penetration;
        float expected;
    };
    // The target's reduction and the attacker's penetration each scale the defence: 100 - 20 * 0.5
    // = 90 either way. In the fourth case the damage does not get through, and there the reduction
    // halves the passing share as well: 10 * 0.233 * 0.5 = 1.165.
    const Case cases[] = {
        {10, 20, 0, 0, 10 * 0.233f},  // cannot break the defence: 23.3 % passes
        {100, 20, 0.5f, 0, 90},       // defence halved by the reduction
        {100, 20, 0, 0.5f, 90},       // half the defence ignored
        {10, 20, 0.5f, 0, 10 * (0.233f * 0.5f)},
        {100, 0, 0, 0, 100},
    };
    for (const Case& c : cases) {
        auto hero = MakeHero();
        auto enemy = MakeEnemy(10, c.defense, 100);
        enemy->GetUnitData()->SetDamageReduction(c.reduction);
        hero->GetUnitData()->SetArmorPenetration(c.penetration);
        // One draw of 1 makes the pierce test fail; a successful pierce could hide the defence
        // that is being measured.
        NoLuck(1);
        BIorF value(c.damage);
        DamagePipeline::ComputeBaseDamage(*enemy, value, *hero->GetUnitData(), hero.get());
        EXPECT_FLOAT_EQ(value.f, c.expected) << c.damage << " vs " << c.defense;
    }
}

// The base stage alone leaves the fraction, as the case above shows. Here the whole hit runs, and
// both the health and the text must get the same rounded number.
TEST_F(DamagePipelineTest, AFloorShareIsRoundedUpByTheFinalStage) {
    auto hero = MakeHero();
    auto enemy = MakeEnemy(10, 20, 100);
    NoLuck(3);
    Melee(*enemy, *hero, 10);
    EXPECT_FLOAT_EQ(enemy->health.f, 97);  // 2.33 rounded up to 3
    ASSERT_EQ(enemy->texts.size(), 1u);
    EXPECT_EQ(enemy->texts[0].value, 3);
}

TEST_F(DamagePipelineTest, OnlyTheGunslingersArmourPierceIgnoresDefence) {
    for (CombatUnitKind kind : {CombatUnitKind::Cowboy, CombatUnitKind::Unit}) {
        auto hero = MakeHero(100, 0, 1000, kind);
        hero->GetUnitData()->SetArmorPierceChance(0.25f);
        auto enemy = MakeEnemy(10, 20, 1000);
        // The draw of 0.1 is below the chance of 0.25 for both kinds, so the kind alone decides:
        // the Cowboy keeps the full 100, the other unit loses the defence and deals 100 - 20 = 80.
        battle.scriptedDraws = {0.1f};
        BIorF value(100);
        DamagePipeline::ComputeBaseDamage(*enemy, value, *hero->GetUnitData(), hero.get());
        EXPECT_FLOAT_EQ(value.f, kind == CombatUnitKind::Cowboy ? 100 : 80);
    }
}

// Fixes the boundary of each chance test: evasion and critical hits accept a draw equal to the
// chance, head shots and pierce need a smaller one. Swapping one comparison for the other changes
// results only at these exact values.
TEST_F(DamagePipelineTest, EvasionAndCriticalHitsSucceedAtTheirChanceHeadShotsAndPierceOnlyBelow) {
    auto hero = MakeHero();
    auto enemy = MakeEnemy(10, 0, 10000);
    enemy->GetUnitData()->SetEvasion(0.25f);
    hero->GetUnitData()->SetCriticalChance(0.3f);
    hero->GetUnitData()->SetHeadShotChance(0.08f);
    hero->GetUnitData()->SetArmorPierceChance(0.08f);

    battle.scriptedDraws = {1, 0.25f};  // pierce, evasion at exactly its chance
    EXPECT_EQ(Melee(*enemy, *hero, 50).f, 0);
    EXPECT_EQ(enemy->texts.back().type, EnumAttackTextType::Miss);

    battle.scriptedDraws = {1, 0.2501f, 0.3f};  // pierce, no evasion, critical at exactly its chance
    EXPECT_EQ(Melee(*enemy, *hero, 50).f, 100);
    EXPECT_EQ(enemy->texts.back().type, EnumAttackTextType::Critical);

    // The two calls below take one draw each in this order: 0.08 is not below the chance of 0.08
    // and fails, 0.0799 is and succeeds.
    battle.scriptedDraws = {0.08f, 0.0799f};
    EXPECT_FALSE(DamagePipeline::IsHeadShot(*enemy, *hero->GetUnitData()));
    EXPECT_TRUE(DamagePipeline::IsHeadShot(*enemy, *hero->GetUnitData()));
    battle.scriptedDraws = {0.08f, 0.0799f};
    EXPECT_FALSE(DamagePipeline::IsArmorPierce(*enemy, *hero->GetUnitData()));
    EXPECT_TRUE(DamagePipeline::IsArmorPierce(*enemy, *hero->GetUnitData()));
}

// Follows from accepting equality: 0 <= 0 holds, so a unit with no evasion can still evade. A
// strict comparison, or an early exit for a chance of zero, would break this case.
TEST_F(DamagePipelineTest, AChanceOfZeroSucceedsOnAnExactZeroDraw) {
    auto hero = MakeHero();
    auto enemy = MakeEnemy(10, 0, 1000);
    battle.scriptedDraws = {1, 0};  // pierce, then an evasion draw of exactly 0 against a chance of 0
    EXPECT_EQ(Melee(*enemy, *hero, 50).f, 0);
    EXPECT_EQ(enemy->texts.back().type, EnumAttackTextType::Miss);
    battle.scriptedDraws = {1, 0.5f, 0};  // and a critical draw of 0 against a chance of 0
    EXPECT_EQ(Melee(*enemy, *hero, 50).f, 100);
}

TEST_F(DamagePipelineTest, DrawsComeInTheOrderPierceEvasionCriticalFromTheSeededSource) {
    auto hero = MakeHero();
    // Fifty hits of at most 200 take 10000 at most, so the target stays alive and no hit is cut
    // short for falling on a dying unit.
    auto enemy = MakeEnemy(10, 0, 1e9f);
    hero->GetUnitData()->SetCriticalChance(0.5f);
    hero->GetUnitData()->SetArmorPierceChance(0.5f);
    enemy->GetUnitData()->SetEvasion(0.3f);
    // Copied before the first hit, so the replay starts from the same state as the battle's source
    // and yields the same sequence beside it.
    plat::Random replay(battle.random);
    for (int hit = 0; hit < 50; ++hit) {
        // The target has no defence, so the pierce result does not change the damage, but its draw
        // must still be taken here to keep the replay in step.
        const float pierce = replay.ValueInclusive();
        (void)pierce;
        const float evasion = replay.ValueInclusive();
        float expected = 0;
        // An evaded hit never reaches the critical test. Drawing here regardless would put the
        // replay one value ahead from the first evasion on.
        if (evasion > 0.3f) {
            const float critical = replay.ValueInclusive();
            expected = critical <= 0.5f ? 200 : 100;
        }
        const int before = battle.draws;
        EXPECT_EQ(Melee(*enemy, *hero, 100).f, expected) << hit;
        // Counting the draws catches an extra or missing one at the hit where it happens, even if
        // the damage agrees by luck.
        EXPECT_EQ(battle.draws - before, evasion > 0.3f ? 3 : 2);
    }
}

// Health of 300 out of 1000 is exactly at the threshold of 0.3 and counts as low. The percentage
// then scales the defence: 100 - 50 * (1 - 0.2) = 60. With 301 the full defence applies: 100 - 50
// = 50.
TEST_F(DamagePipelineTest, LowHealthReductionAppliesAtTheThresholdAndNotAbove) {
    for (float share : {0.3f, 0.301f}) {
        auto hero = MakeHero(100, 0, 1000);
        hero->GetUnitData()->SetDamageReductionWhenHpLow(true);
        hero->GetUnitData()->SetHpCriticalValue(0.3f);
        hero->GetUnitData()->SetDamageReductionPercentWhenHpLow(0.2f);
        hero->GetUnitData()->SetDefense(50);
        // The unit carries its own defence beside the one in its record, so both are set to the
        // same number.
        hero->defense = BIorF(50.0f);
        hero->health = BIorF(1000 * share);
        auto enemy = MakeEnemy();
        NoLuck(1);
        BIorF value(100);
        DamagePipeline::ComputeBaseDamage(*hero, value, *enemy->GetUnitData(), enemy.get());
        EXPECT_FLOAT_EQ(value.f, share == 0.3f ? 60 : 50) << share;
    }
}

TEST_F(DamagePipelineTest, AttackerBonusesMultiplyTheHit) {
    struct Case {
        const char* name;
        std::function<void(FakeUnit&)> setUp;
        float expected;
    };
    const Case cases[] = {
        {"first hit of the wave",
         [](FakeUnit& h) {
             h.GetUnitData()->SetAddAttackEachWaveFirstAttack(true);
             h.GetUnitData()->SetAttackAdditionEachWaveFirstAttack(0.5f);
         },
         150},
        {"full health",
         [](FakeUnit& h) {
             h.GetUnitData()->SetAttackWhenFullHp(true);
             h.GetUnitData()->SetAttackAdditionWhenFullHp(0.2f);
         },
         120},
        {"high health",
         [](FakeUnit& h) {
             h.GetUnitData()->SetAttackWhenHpAbove(true);
             h.GetUnitData()->SetWhenHpCriticalAbove(0.8f);
             h.GetUnitData()->SetAttackAdditionWhenHpAbove(0.3f);
         },
         130},
        {"next-wave boost", [](FakeUnit& h) { h.GetUnitData()->SetAttackAddedNextWave(0.25f); }, 125},
        {"double damage at half health",
         [](FakeUnit& h) {
             // The limit is half of the maximum of 1000 and includes it: 500 doubles the hit, 501
             // in the next case does not.
             h.GetUnitData()->SetDoubleDamage(true);
             h.health = BIorF(500);
         },
         200},
        {"no double damage above half health",
         [](FakeUnit& h) {
             h.GetUnitData()->SetDoubleDamage(true);
             h.health = BIorF(501);
         },
         100},
    };
    for (const Case& c : cases) {
        // A fresh hero for each case keeps the bonuses from adding up and makes its hit the first
        // of the wave at full health, unless the setup changes that.
        auto hero = MakeHero(100, 0, 1000);
        c.setUp(*hero);
        auto enemy = MakeEnemy();
        NoLuck(1);
        BIorF value(100);
        DamagePipeline::ComputeBaseDamage(*enemy, value, *hero->GetUnitData(), hero.get());
        EXPECT_FLOAT_EQ(value.f, c.expected) << c.name;
    }
}

// The critical chance is 0 and the draws are 1, so a doubled hit can come only from the counter:
// with a step of 3 the third and sixth hits. A step of 0 must switch the counter off rather than
// divide by it or match every hit.
TEST_F(DamagePipelineTest, CountedCriticalHitsComeEveryNthHitAndNeverWithAStepOfZero) {
    for (float step : {3.0f, 0.0f}) {
        auto hero = MakeHero();
        hero->GetUnitData()->SetCritEachSpecificalAttack(true);
        hero->GetUnitData()->SetAttackCountCirt(step);
        auto enemy = MakeEnemy(10, 0, 1e9f);
        std::vector<bool> critical;
        for (int hit = 0; hit < 6; ++hit) {
            NoLuck(3);
            // A critical hit doubles the damage, so 20 instead of 10 marks it.
            critical.push_back(Melee(*enemy, *hero, 10).f == 20);
        }
        if (step == 3) {
            EXPECT_EQ(critical, (std::vector<bool>{false, false, true, false, false, true}));
        } else {
            EXPECT_EQ(critical, std::vector<bool>(6, false));
        }
    }
}

TEST_F(DamagePipelineTest, DamageOverTimeIsNeverEvadedAndCountsAsAHit) {
    auto hero = MakeHero();
    auto enemy = MakeEnemy(10, 0, 1000);
    // With this chance a direct hit would be evaded on any draw, so the 40 that arrives shows that
    // the evasion test was skipped and not merely lost.
    enemy->GetUnitData()->SetEvasion(1);
    NoLuck(2);
    EXPECT_EQ(Melee(*enemy, *hero, 40, nullptr, true).f, 40);
    EXPECT_EQ(hero->attackCountEachWave, 1);
    EXPECT_EQ(hero->playerAttackCount, 1);
    EXPECT_EQ(battle.draws, 2);  // pierce and critical; no evasion draw
}

// The text adds up the shots of one volley, 40 and then 40 + 40 = 80, while the health loses each
// shot's own 40: 1000 - 80 = 920. Subtracting the shown number would count the first shot twice.
TEST_F(DamagePipelineTest, AVolleyShowsItsRunningTotalAndTheTargetLosesEveryHit) {
    auto hero = MakeHero();
    hero->GetUnitData()->SetProjectileNumber(2);
    auto enemy = MakeEnemy(10, 0, 1000);
    // Calculation and loss are called separately here, with a new value for each shot, so the
    // running total must come from the attacker's state and not from the value passed in.
    for (int shot = 0; shot < 2; ++shot) {
        NoLuck(3);
        BIorF value(40);
        DamagePipeline::ComputeDamage(*enemy, value, *hero->GetUnitData(), hero.get(), false);
        enemy->ReceiveDamage(value, false, 0, hero.get());
    }
    ASSERT_EQ(enemy->texts.size(), 2u);
    EXPECT_EQ(enemy->texts[0].value, 40);
    EXPECT_EQ(enemy->texts[1].value, 80);
    EXPECT_EQ(enemy->health.f, 920);
}

TEST_F(DamagePipelineTest, LifeStealHealsTheAttackerOnNormalHitsOnly) {
    auto hero = MakeHero(100, 0, 1000);
    hero->GetUnitData()->SetLifeStealAmount(0.5f);
    hero->health = BIorF(500);
    auto enemy = MakeEnemy(10, 0, 1000);
    NoLuck(3);
    Melee(*enemy, *hero, 100);
    EXPECT_EQ(hero->health.f, 550);
    // Healing has to reach the record as well as the unit; updating one alone would leave them
    // disagreeing. The amount is 100 * 0.5 = 50.
    EXPECT_EQ(hero->GetUnitData()->Health(), 550);
    EXPECT_EQ(hero->texts.back().type, EnumAttackTextType::Heal);

    hero->GetUnitData()->SetCriticalChance(1);
    NoLuck(2);
    // The third draw is the critical one; the two before it make pierce and evasion fail.
    battle.scriptedDraws.push_back(0);
    Melee(*enemy, *hero, 100);
    EXPECT_EQ(hero->health.f, 550);  // a critical hit steals nothing
}

TEST_F(DamagePipelineTest, ReturnedDamageHurtsTheAttackerWithoutKillEffects) {
    auto hero = MakeHero(100, 0, 1000);
    hero->GetUnitData()->SetReturnDamagePercentage(0.3f);
    auto enemy = MakeEnemy(10, 0, 20);
    // Attack per kill is switched on so that a returned kill wrongly credited to the hero would
    // show as an attack of 110.
    hero->GetUnitData()->SetAttackEachKill(true);
    hero->GetUnitData()->SetAttackEachKillAddition(0.1f);
    hero->GetUnitData()->SetAttackAdditionEachKillMax(1);
    NoLuck(3);
    Melee(*hero, *enemy, 100);  // the hero takes 100 and returns 30, which kills the enemy
    EXPECT_EQ(hero->health.f, 900);
    battle.Flush();
    EXPECT_EQ(battle.removed, std::vector<CombatUnit*>{enemy.get()});
    EXPECT_EQ(hero->killedEnemyCount, 0);
    EXPECT_EQ(hero->GetUnitData()->Attack(), 100);
}

// The extra life goes first and restores full health; the counted revival follows with its share
// of 0.5, giving 500. The third lethal hit finds neither and starts the death.
TEST_F(DamagePipelineTest, RevivalsAreSpentInOrderThenTheUnitDies) {
    auto hero = MakeHero(100, 0, 1000);
    hero->GetUnitData()->SetExtraLife(1);
    hero->GetUnitData()->SetReviveCount(1);
    hero->GetUnitData()->SetReviveWithHpAmount(0.5f);
    auto enemy = MakeEnemy();
    int completions = 0;
    NoLuck(3);
    Melee(*hero, *enemy, 5000, &completions);
    EXPECT_EQ(hero->health.f, 1000);
    EXPECT_EQ(completions, 1);  // a revival still ends the action
    NoLuck(3);
    Melee(*hero, *enemy, 5000, &completions);
    EXPECT_EQ(hero->health.f, 500);
    EXPECT_EQ(hero->revives, 2);
    NoLuck(3);
    Melee(*hero, *enemy, 5000, &completions);
    EXPECT_TRUE(hero->isEntityDie);
    // The lethal hit's completion is still pending here; it arrives with the removal, when the
    // battle is flushed.
    EXPECT_EQ(completions, 2);
    battle.Flush();
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(battle.removed.size(), 1u);
}

// The completion is immediate when the target survives or was already down, and delayed when the
// hit itself kills. The third hit therefore ends before the second, and the flush delivers the
// second one's completion, taking the count from 2 to 3.
TEST_F(DamagePipelineTest, EveryDirectHitEndsInExactlyOneCompletion) {
    auto hero = MakeHero();
    auto enemy = MakeEnemy(10, 0, 100);
    int completions = 0;
    NoLuck(3);
    Melee(*enemy, *hero, 30, &completions);  // survives
    EXPECT_EQ(completions, 1);
    NoLuck(3);
    Melee(*enemy, *hero, 300, &completions);  // dies: after the removal
    EXPECT_EQ(completions, 1);
    NoLuck(3);
    Melee(*enemy, *hero, 30, &completions);  // already dying
    EXPECT_EQ(completions, 2);
    battle.Flush();
    EXPECT_EQ(completions, 3);
    NoLuck(3);
    Melee(*enemy, *hero, 30, &completions);  // dead
    EXPECT_EQ(completions, 4);
}

TEST_F(DamagePipelineTest, AUnitDiesOnceEvenUnderASecondHeadShot) {
    auto hero = MakeHero();
    hero->GetUnitData()->SetFury(true);
    auto enemy = MakeEnemy(10, 0, 100, 3);  // a boss: head shots kill bosses too
    // A second living enemy is needed for the last check: Fury gives no further attack when the
    // death leaves no enemy.
    auto other = MakeEnemy();
    BIorF shot(1);
    // The second argument marks a head shot, which takes all 100 health although its value is only
    // 1.
    enemy->ReceiveDamage(shot, true, 0, hero.get());
    EXPECT_EQ(enemy->health.f, 0);
    EXPECT_TRUE(enemy->isEntityDie);
    BIorF again(1);
    enemy->ReceiveDamage(again, true, 0, hero.get());
    BIorF normal(10);
    enemy->ReceiveDamage(normal, false, 0, hero.get());
    battle.Flush();
    EXPECT_EQ(battle.deathEffects.size(), 1u);
    EXPECT_EQ(battle.removed.size(), 1u);
    EXPECT_EQ(hero->killedEnemyCount, 1);
    EXPECT_TRUE(hero->canAttackOnceMore);
}

// Some settings are fractions and some whole percentages: 0.1 adds a tenth of the attack, while
// 10, 5 and 50 mean percent of the maximum health.
TEST_F(DamagePipelineTest, KillEffectsOnTheKiller) {
    auto hero = MakeHero(100, 0, 1000);
    BattlingUnit& r = *hero->GetUnitData();
    r.SetFury(true);
    r.SetAttackEachKill(true);
    r.SetAttackEachKillAddition(0.1f);
    r.SetAttackAdditionEachKillMax(0.25f);
    r.SetHealOnKillPercentage(10);
    r.SetHealAfterKillFixedEnemy(true);
    r.SetKillAmountAfterKillFixedEnemy(2);
    r.SetHealAmountAfterKillFixedEnemy(5);
    r.SetMaxHealthAfterKillFixedEnemy(true);
    r.SetMaxHealthKillAmountAfterKillFixedEnemy(4);
    r.SetMaxHealthAmountAfterKillFixedEnemy(50);
    hero->health = BIorF(100);

    std::vector<std::unique_ptr<FakeUnit>> enemies;
    for (int i = 0; i < 4; ++i) enemies.push_back(MakeEnemy(10, 0, 1));
    // The limit of 0.25 is passed once: after two kills the sum is 0.2, still below it, so the
    // third adds its full 0.1 and reaches 130. The fourth finds the limit reached and adds
    // nothing.
    const float attacks[] = {110, 120, 130, 130};
    // Each kill heals 10 % of 1000, every second one 5 % more: 100 + 100 = 200, 200 + 150 = 350,
    // 350 + 100 = 450. The fourth kill also raises the maximum by half, and the health keeps its
    // share of it: (450 + 150) * 1.5 = 900.
    const float healths[] = {200, 350, 450, 900};
    for (int i = 0; i < 4; ++i) {
        // Cleared before each kill, so the check below sees what this kill granted and not a flag
        // left by an earlier one.
        hero->canAttackOnceMore = false;
        NoLuck(3);
        Melee(*enemies[i], *hero, 10);
        // The kill effects are read after the removal has run, and the next round needs this enemy
        // gone for the test of the last one to hold.
        battle.Flush();
        EXPECT_FLOAT_EQ(r.Attack(), attacks[i]) << i;
        EXPECT_FLOAT_EQ(hero->health.f, healths[i]) << i;
        EXPECT_EQ(hero->canAttackOnceMore, i < 3) << i;  // the last enemy's death leaves none
    }
    EXPECT_FLOAT_EQ(hero->maxHealth.f, 1500);
}

TEST_F(DamagePipelineTest, CompanionKillsGrantTheHerosKillEffectsOnceToTheHero) {
    auto hero = MakeHero(100, 0, 1000);
    BattlingUnit& r = *hero->GetUnitData();
    r.SetMaxHealthAfterKillFixedEnemy(true);
    r.SetMaxHealthKillAmountAfterKillFixedEnemy(1);
    r.SetMaxHealthAmountAfterKillFixedEnemy(10);
    // The companion shares the hero's record but has its own health and maximum, so an effect
    // applied through the record could reach either unit. The owner link is what leads the kill to
    // the hero.
    FakeUnit pet(battle, hero->Record(), false, CombatUnitKind::RexxDog);
    pet.owner = hero.get();
    pet.maxHealth = BIorF(6000);
    pet.health = BIorF(6000);
    auto enemy = MakeEnemy(10, 0, 1);
    NoLuck(3);
    BIorF bite(50);
    enemy->ReceiveMeleeDamage(bite, &pet, nullptr, false);
    battle.Flush();
    EXPECT_EQ(hero->killedEnemyCount, 1);
    EXPECT_EQ(pet.killedEnemyCount, 0);
    // Ten percent of the hero's 1000 is added once; a second grant would push it past 1100, and a
    // grant to the companion would move its 6000.
    EXPECT_FLOAT_EQ(hero->maxHealth.f, 1100);
    EXPECT_FLOAT_EQ(pet.maxHealth.f, 6000);
}

TEST_F(DamagePipelineTest, TheCompanionsOwnStages) {
    auto hero = MakeHero();
    hero->GetUnitData()->SetBlock(true);
    FakeUnit pet(battle, hero->Record(), false, CombatUnitKind::RexxDog);
    pet.pet = std::make_shared<BattlingPet>(Data::CharacterData(HeroRow(1, 40, 20, 500)));
    pet.defense = BIorF(20.0f);
    pet.maxHealth = pet.health = BIorF(5000);
    auto enemy = MakeEnemy();
    // The defence of 20 is halved, giving 100 - 10 = 90. Dividing the penetration by 100 again
    // would leave 100 - 19.9 = 80.1.
    enemy->GetUnitData()->SetArmorPenetration(0.5f);  // a fraction already

    BIorF value(100);
    DamagePipeline::ComputeDogBaseDamage(pet, value, *enemy->GetUnitData(), enemy.get());
    EXPECT_FLOAT_EQ(value.f, 90);

    // A showing shield swallows the hit whole and goes down, and the blocked hit is not counted:
    // the counter stays at 1.
    pet.shieldShowing = true;
    pet.attackedCount = 1;
    BIorF blocked(100);
    DamagePipeline::ComputeDogFinalDamage(pet, blocked, *enemy->GetUnitData(), enemy.get(), false);
    EXPECT_EQ(blocked.f, 0);
    EXPECT_FALSE(pet.shieldShowing);
    EXPECT_EQ(pet.attackedCount, 1);
    EXPECT_EQ(pet.texts.back().type, EnumAttackTextType::Block);

    pet.attackedCount = 2;
    NoLuck(1);
    BIorF hit(10);
    DamagePipeline::ComputeDogFinalDamage(pet, hit, *enemy->GetUnitData(), enemy.get(), false);
    EXPECT_TRUE(pet.shieldShowing);  // the third counted hit raises the shield
    EXPECT_EQ(pet.attackedCount, 0);
}

// The shield hero and its companion run one cycle: three hits land, the shield then shows until it swallows
// the fourth. The hit is counted after the evasion test, so the shield that a hit raises is not spent by it.
TEST_F(DamagePipelineTest, TheShieldHeroAndItsCompanionRunTheSameShieldCycle) {
    auto hero = MakeHero(100, 0, 100000, CombatUnitKind::Rexx);
    hero->GetUnitData()->SetBlock(true);
    FakeUnit pet(battle, hero->Record(), false, CombatUnitKind::RexxDog);
    pet.pet = std::make_shared<BattlingPet>(Data::CharacterData(HeroRow(1, 40, 0, 500)));
    pet.maxHealth = pet.health = BIorF(100000);
    auto enemy = MakeEnemy();
    for (FakeUnit* unit : {hero.get(), &pet}) {
        std::vector<float> dealt;
        std::vector<bool> shieldBetweenHits;
        // Eight hits make two full cycles, which shows that the counter starts again from zero
        // after each shield.
        for (int hit = 0; hit < 8; ++hit) {
            NoLuck(3);
            dealt.push_back(Melee(*unit, *enemy, 100).f);
            // Read after the hit: the shield is up after the third, which still dealt its 100, and
            // down again after the fourth, which it swallowed.
            shieldBetweenHits.push_back(unit->shieldShowing);
        }
        const bool isHero = unit == hero.get();
        EXPECT_EQ(dealt, (std::vector<float>{100, 100, 100, 0, 100, 100, 100, 0}))
            << (isHero ? "hero" : "pet");
        EXPECT_EQ(shieldBetweenHits,
                  (std::vector<bool>{false, false, true, false, false, false, true, false}))
            << (isHero ? "hero" : "pet");
        EXPECT_EQ(unit->attackedCount, 0) << (isHero ? "hero" : "pet");
    }
    // A hit evaded by chance while no shield shows is not counted either: the cycle keeps its phase.
    hero->GetUnitData()->SetEvasion(1);
    battle.scriptedDraws = {1, 0};  // pierce, evaded
    EXPECT_EQ(Melee(*hero, *enemy, 100).f, 0);
    // The cycle ended at 0, so a counted evasion would show here as 1.
    EXPECT_EQ(hero->attackedCount, 0);
    EXPECT_FALSE(hero->shieldShowing);
}

// A hit on a unit that is already down (dying, or at 0 health) runs no stage: no text over the corpse, no
// draw, no counter of the attacker moved; its action still ends once.
TEST_F(DamagePipelineTest, AHitOnADownUnitRunsNoStageButEndsItsAction) {
    std::vector<std::unique_ptr<FakeUnit>> units;  // the battle's enemy list outlives each round
    for (bool dying : {true, false}) {
        FakeUnit* hero = units.emplace_back(MakeHero()).get();
        hero->GetUnitData()->SetCritEachSpecificalAttack(true);
        hero->GetUnitData()->SetAttackCountCirt(2);
        hero->GetUnitData()->SetProjectileNumber(2);
        FakeUnit* enemy = units.emplace_back(MakeEnemy(10, 0, 100)).get();
        NoLuck(3);
        Melee(*enemy, *hero, 500);  // lethal: the enemy starts dying
        ASSERT_TRUE(enemy->isEntityDie);
        // Without the flush the enemy is still dying; with it the removal has run, which covers
        // the second way of being down.
        if (!dying) battle.Flush();
        const auto texts = enemy->texts.size();
        const int draws = battle.draws, attacks = hero->playerAttackCount,
                  waveAttacks = hero->attackCountEachWave;
        const float volley = hero->ballisticIndex;
        int completions = 0;
        // No draws are queued for this hit; the comparison with the saved draw count is what shows
        // that none was taken.
        Melee(*enemy, *hero, 50, &completions);
        EXPECT_EQ(completions, 1) << dying;
        EXPECT_EQ(enemy->texts.size(), texts) << "a text over the corpse, dying " << dying;
        EXPECT_EQ(battle.draws, draws) << "draws used, dying " << dying;
        EXPECT_EQ(hero->playerAttackCount, attacks) << dying;
        EXPECT_EQ(hero->attackCountEachWave, waveAttacks) << dying;
        EXPECT_EQ(hero->ballisticIndex, volley) << dying;
        // The counted critical hit comes on the second hit that lands, not early.
        FakeUnit* next = units.emplace_back(MakeEnemy(10, 0, 1e9f)).get();
        // The lethal hit was the first counted one, so with a step of 2 this one is critical and
        // deals 20. Had the hit on the corpse been counted, this would be the third and deal 10.
        NoLuck(3);
        EXPECT_EQ(Melee(*next, *hero, 10).f, 20) << "the second counted hit is critical, dying " << dying;
        battle.Flush();
    }
}

// Evading by chance and being saved by the shield cost the same charge, and the explosion comes
// when the last charge goes: none after the first hit, one after the second.
TEST_F(DamagePipelineTest, FireShieldChargesAreSpentByEveryEvasion) {
    auto hero = MakeHero(100, 0, 10000, CombatUnitKind::Sunna);
    hero->GetUnitData()->SetVolatileFireShied(true);
    hero->GetUnitData()->SetEvasion(1);
    hero->dodgeCount = 2;
    auto enemy = MakeEnemy();
    battle.scriptedDraws = {1, 0.5f};  // evaded by its evasion chance, still spends a charge
    EXPECT_EQ(Melee(*hero, *enemy, 10).f, 0);
    EXPECT_EQ(hero->dodgeCount, 1);
    EXPECT_EQ(hero->texts.back().type, EnumAttackTextType::Absorb);
    EXPECT_EQ(hero->booms, 0);
    hero->GetUnitData()->SetEvasion(0);
    // Pierce and evasion both fail now, so it is the remaining charge that stops this hit. The one
    // after it finds no charge and deals its 10.
    NoLuck(2);
    Melee(*hero, *enemy, 10);
    EXPECT_EQ(hero->dodgeCount, 0);
    EXPECT_EQ(hero->volatileExplosions, 1);
    EXPECT_EQ(hero->booms, 1);
    NoLuck(3);
    EXPECT_EQ(Melee(*hero, *enemy, 10).f, 10);
}

// The counter covers the first two hits whatever their draws; the third passes at full value.
TEST_F(DamagePipelineTest, TheFirstHitsOfAWaveAreBlocked) {
    auto hero = MakeHero(100, 0, 10000);
    hero->GetUnitData()->SetBlockFirstAttackEachWave(true);
    hero->GetUnitData()->SetBlockFirstAttackCountEachWave(2);
    auto enemy = MakeEnemy();
    std::vector<float> dealt;
    for (int hit = 0; hit < 3; ++hit) {
        NoLuck(3);
        dealt.push_back(Melee(*hero, *enemy, 10).f);
    }
    EXPECT_EQ(dealt, (std::vector<float>{0, 0, 10}));
}

// The value is passed by reference and never reset between targets, so each defence takes its part
// from what is left: 100 - 20 = 80, then 80 - 20 = 60. An effect meant to strike its targets
// equally needs a new value for each.
TEST_F(DamagePipelineTest, OneValueChainsAcrossTheTargetsOfAnEffect) {
    auto hero = MakeHero();
    auto first = MakeEnemy(10, 20, 1000);
    auto second = MakeEnemy(10, 20, 1000);
    BIorF value(100);
    NoLuck(3);
    first->ReceiveMeleeDamage(value, hero.get(), nullptr, false);
    EXPECT_EQ(value.f, 80);
    NoLuck(3);
    second->ReceiveMeleeDamage(value, hero.get(), nullptr, false);
    EXPECT_EQ(value.f, 60);  // the second target took what the first one left
    EXPECT_EQ(second->health.f, 940);
}

TEST_F(DamagePipelineTest, HitsOnEnemiesBroadcastTheirSummedHealth) {
    auto hero = MakeHero();
    auto first = MakeEnemy(10, 0, 100);
    auto second = MakeEnemy(10, 0, 50);
    NoLuck(3);
    Melee(*first, *hero, 30);
    EXPECT_TRUE(battle.healthBroadcasts.empty());  // 0.06 s later
    battle.Flush();
    ASSERT_EQ(battle.healthBroadcasts.size(), 1u);
    // The second number sums the health of both enemies after the hit, the untouched one included:
    // 70 + 50 = 120.
    EXPECT_EQ(battle.healthBroadcasts[0], std::make_pair(500.0f, 120.0f));
    NoLuck(3);
    Melee(*hero, *first, 30);  // hits on the hero broadcast nothing
    // Flushing again gives a delayed broadcast the chance to appear, so the unchanged count proves
    // that none was scheduled.
    battle.Flush();
    EXPECT_EQ(battle.healthBroadcasts.size(), 1u);
}

}  // namespace
