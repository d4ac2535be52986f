// Scripted turns through the real entity module and the real content: every action of every unit kind
// ends in exactly one completion, and its hits, shots, texts, deaths and revivals happen on the way.
#include <gtest/gtest.h>

#include <cmath>

#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityBoomObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/Dot.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitBarbarian.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitCowboy.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRanged.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRexx.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRexxDog.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitSunna.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitWoodie.h"
#include "GameMain/Scripts/Level/BattlingPet.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "tests/game/battle/BattleFixture.h"

using namespace Varnel;

namespace {

enum Hero { Archer = 1, Gunslinger = 2, Axe = 3, Shield = 4, Fire = 5 };

class BattleTurns : public BattleFixture {
protected:
    // Runs one action and checks that it completes exactly once (and not again later).
    void Act(const std::string& what, const std::function<void(std::function<void()>)>& action,
             float seconds = 8.0f) {
        int done = 0;
        action(Counter(done));
        EXPECT_TRUE(RunUntil([&] { return done > 0; }, seconds)) << what << ": no completion";
        Seconds(2.5f);
        EXPECT_EQ(done, 1) << what << ": completions";
        ++actions;
    }
    // Watches for combat texts while frames run.
    int TextsSeenDuring(const std::function<void()>& run) {
        int most = 0;
        run();
        return most;
    }
    static float Hp(EntityUnitLogicBase* u) { return u->health.f; }
    // Enough health to outlast a test's hits.
    void Tank(EntityUnitLogicBase* u) {
        Record(u).SetMaxHealth(1e6f);
        u->maxHealth = u->health = BIorF(1e6f);
    }
    int actions = 0;
};

TEST_F(BattleTurns, AMeleeEnemyStrikesTheHeroShowsATextAndRunsBack) {
    EntityUnitLogicBase* hero = ShowHero(Archer, -2.0f);
    EntityUnitLogicBase* enemy = ShowEnemy(101, -0.6f);
    ASSERT_TRUE(hero && enemy);
    EXPECT_EQ(std::string(enemy->TypeName()), "Varnel.EntityUnitMelee");
    const float before = Hp(hero);
    enemy->targetEntity = hero;
    int texts = 0;
    int done = 0;
    enemy->PlayAttackAnim(Counter(done), 0.5f, -2.0f);
    RunUntil([&] {
        texts = std::max(texts, ShownCount("Varnel.EntityAttackText"));
        return done > 0;
    });
    EXPECT_EQ(done, 1);
    EXPECT_LT(Hp(hero), before) << "the strike landed on its \"attack\" event";
    EXPECT_GE(texts, 1) << "the damage shows as a combat text";
    EXPECT_NEAR(enemy->transform()->position().y, -2.0f, 1e-4f);
    Seconds(2.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ShownCount("Varnel.EntityAttackText"), 0) << "texts hide themselves";
}

TEST_F(BattleTurns, ArcherArrowsFlyAtTheTargetAndOnlyTheLastEndsTheTurn) {
    EntityUnitLogicBase* hero = ShowHero(Archer, -2.0f);
    EntityUnitLogicBase* enemy = ShowEnemy(101, 1.5f);
    ASSERT_TRUE(hero && enemy);
    Record(hero).SetPowerShotChance(0);
    Record(hero).SetRainOfArrowsChance(0);
    Record(hero).SetProjectileNumber(3);
    hero->targetEntity = enemy;
    const float before = Hp(enemy);
    int done = 0, arrowsSeen = 0;
    hero->PlayAttackAnim(Counter(done), 0, 0);
    RunUntil([&] {
        arrowsSeen = std::max(arrowsSeen, ShownCount("Varnel.EntityBallisticObject"));
        return done > 0;
    });
    EXPECT_EQ(done, 1);
    EXPECT_GE(arrowsSeen, 2) << "arrows 0.2 s apart are in flight together";
    EXPECT_LT(Hp(enemy), before);
    Seconds(2.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ShownCount("Varnel.EntityBallisticObject"), 0);
}

TEST_F(BattleTurns, ArcherSkillsSplitShotKeepsTheBatchOnItsTargetAndRainHitsEveryone) {
    EntityUnitLogicBase* hero = ShowHero(Archer, -2.0f);
    EntityUnitLogicBase* near = ShowEnemy(101, 0.5f);
    EntityUnitLogicBase* far = ShowEnemy(102, 2.2f, -1.0f);
    ASSERT_TRUE(hero && near && far);
    Record(hero).SetPowerShotChance(0);
    Record(hero).SetRainOfArrowsChance(0);
    Record(hero).SetSplitShot(true);
    Record(hero).SetSplitShotDamage(0.5f);
    Record(hero).SetProjectileNumber(2);
    hero->targetEntity = near;
    const float nearBefore = Hp(near), farBefore = Hp(far);
    Act("split shot", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_EQ(hero->targetEntity, near) << "the split shot leaves the batch's target alone";
    EXPECT_LT(Hp(near), nearBefore);
    EXPECT_LT(Hp(far), farBefore) << "the split arrow hit the second nearest enemy";

    Record(hero).SetRainOfArrowsChance(1.0f);
    Record(hero).SetRainOfArrowsDamage(1.5f);
    Record(hero).SetPowerShotDamage(2.0f);
    Record(hero).SetProjectileNumber(1);
    const float a = Hp(near), b = Hp(far);
    Act("rain of arrows", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_TRUE(hero->isRainOfArrows);
    EXPECT_LT(Hp(near), a);
    EXPECT_LT(Hp(far), b) << "the rain falls on every enemy";
    Record(hero).SetRainOfArrowsChance(0);
    Record(hero).SetPowerShotChance(1.0f);
    Act("power shot", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_TRUE(hero->isPowerShot);
}

TEST_F(BattleTurns, GunslingerFiresItsMagazineThrowsDynamiteAndStorms) {
    auto* hero = dynamic_cast<EntityUnitCowboy*>(ShowHero(Gunslinger, -2.0f));
    EntityUnitLogicBase* a = ShowEnemy(201, 0.8f);
    EntityUnitLogicBase* b = ShowEnemy(202, 2.0f, -1.0f);
    ASSERT_TRUE(hero && a && b);
    Tank(a);
    Tank(b);
    Record(hero).SetDynamiteDamagePercentage(2.0f);
    Record(hero).SetThrowDynamiteChance(0);
    Record(hero).SetBulletStormChance(0);
    Record(hero).SetProjectileNumber(3);
    hero->targetEntity = a;
    const int lit = hero->LitBulletCount();
    const float before = Hp(a);
    Act("three shots", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_LT(Hp(a), before);
    EXPECT_EQ(hero->LitBulletCount(), lit - 3) << "every bullet fired puts one icon out";

    Record(hero).SetThrowDynamiteChance(1.0f);
    Act("dynamite", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    ASSERT_EQ(control->battlingData().bombEntityDic.Count(), 1u) << "the dynamite waits on the ground";
    const float a1 = Hp(a), b1 = Hp(b);
    int exploded = 0;
    (*control->battlingData().bombEntityDic.begin()).second->PlayBoomAnim(Counter(exploded));
    RunUntil([&] { return exploded > 0; });
    EXPECT_EQ(exploded, 1);
    EXPECT_LT(Hp(a), a1);
    EXPECT_LT(Hp(b), b1) << "the blast damages every enemy";

    Record(hero).SetThrowDynamiteChance(0);
    Record(hero).SetBulletStormChance(1.0f);
    Act(
        "bullet storm", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); }, 12.0f);
    hero->ReloadBullet(6);
    Seconds(1.5f);
    EXPECT_EQ(hero->LitBulletCount(), std::min(6, static_cast<int>(Record(hero).MagazineSize())));
}

TEST_F(BattleTurns, AxeHeroSwingsAtEveryEnemyAndChargesIntoRage) {
    auto* hero = dynamic_cast<EntityUnitBarbarian*>(ShowHero(Axe, -2.0f));
    EntityUnitLogicBase* a = ShowEnemy(301, -0.4f);
    EntityUnitLogicBase* b = ShowEnemy(303, 1.6f, -1.2f);
    ASSERT_TRUE(hero && a && b);
    hero->InitUI();
    Record(hero).SetDanceOfAxeChance(0);
    Record(hero).SetDanceOfAxeDamage(3.0f);
    Tank(a);
    Tank(b);
    hero->targetEntity = a;
    for (int swing = 1; swing <= 5; ++swing) {
        const float ha = Hp(a), hb = Hp(b);
        Act("swing", [&](auto done) { hero->PlayAttackAnim(done, 0.8f, -2.0f); });
        EXPECT_LT(Hp(a), ha);
        EXPECT_LT(Hp(b), hb) << "the other enemy takes half";
        EXPECT_NEAR(hero->transform()->position().y, -2.0f, 1e-4f) << "back where it stood";
    }
    EXPECT_TRUE(hero->isRage) << "the fifth swing starts the rage";
    Record(hero).SetDanceOfAxeChance(1.0f);
    Act("dance of axes", [&](auto done) { hero->PlayAttackAnim(done, 0.8f, -2.0f); });
    EXPECT_TRUE(hero->isDanceOfAxe);
}

TEST_F(BattleTurns, ShieldHeroShootsAndItsCompanionBitesWithBleedAndRoars) {
    EntityUnitLogicBase* hero = ShowHero(Shield, -2.2f);
    ASSERT_TRUE(hero);
    auto* dog = dynamic_cast<EntityUnitRexxDog*>(ShowPet(hero, -1.2f, -2.6f));
    EntityUnitLogicBase* a = ShowEnemy(401, 0.8f);
    EntityUnitLogicBase* b = ShowEnemy(403, 2.2f, -1.2f);
    ASSERT_TRUE(dog && a && b);
    Tank(a);
    Tank(b);
    EXPECT_FLOAT_EQ(dog->maxHealth.f, Record(hero).MaxHealth() * 6);
    EXPECT_EQ(dog->GetPetOwner(), hero);
    Record(hero).SetCallOfBeastChance(1.0f);
    Record(hero).SetWildRoarChance(0);
    dog->targetEntity = a;
    const float ha = Hp(a), hb = Hp(b);
    Act("call of beast and bite", [&](auto done) { dog->PlayAttackAnim(done, 0, -2.6f); });
    EXPECT_LT(Hp(a), ha);
    EXPECT_LT(Hp(b), hb);
    ASSERT_TRUE(a->dotInfo && b->dotInfo);
    EXPECT_EQ(a->dotInfo->dotCount, 1);
    EXPECT_EQ(b->dotInfo->dotCount, 1) << "every enemy bleeds";
    EXPECT_FLOAT_EQ(Record(hero).CallOfBeastDamageAddition(), 1.5f);
    hero->targetEntity = a;
    const float h2 = Hp(a);
    Act("shot", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_LT(Hp(a), h2);
    dynamic_cast<EntityUnitRexx*>(hero)->PlayShiedAnim();
    EXPECT_TRUE(hero->IsShieldShowing());
}

TEST_F(BattleTurns, FireHeroFireballsBurnTheBlastShieldAbsorbsBladeFallsAndWaveBurns) {
    EntityUnitLogicBase* hero = ShowHero(Fire, -2.2f);
    EntityUnitLogicBase* a = ShowEnemy(501, 0.8f, -2.0f);
    EntityUnitLogicBase* b = ShowEnemy(502, 1.3f, -2.3f);
    ASSERT_TRUE(hero && a && b);
    auto& rec = Record(hero);
    Tank(a);
    Tank(b);
    rec.SetFireBladeDamagePercentage(2.0f);
    rec.SetFireWaveDamagePercentage(1.0f);
    rec.SetFireShiedAppearChance(0);
    rec.SetFireBladeAppearChance(0);
    rec.SetFireWaveAppearChance(0);
    rec.SetSunnaSplashRadius(2.0f);
    hero->targetEntity = a;
    const float ha = Hp(a), hb = Hp(b);
    Act("fireball", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_LT(Hp(a), ha);
    EXPECT_LT(Hp(b), hb) << "the blast reaches the second enemy";
    EXPECT_EQ(a->dotInfo->dotCount, 1) << "each enemy in the blast burns once";
    EXPECT_EQ(b->dotInfo->dotCount, 1);
    EXPECT_FLOAT_EQ(hero->health.f, hero->maxHealth.f) << "the blast never hurts its thrower";

    rec.SetFireShiedAppearChance(1.0f);
    Act("fire shield", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_EQ(hero->dodgeCount, 2);

    rec.SetFireShiedAppearChance(0);
    rec.SetFireBladeAppearChance(1.0f);
    const float hb2 = Hp(b), ha2 = Hp(a);
    Act("fire blade", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_TRUE(Hp(a) < ha2 || Hp(b) < hb2) << "the blade falls on the enemy with the most health";

    rec.SetFireBladeAppearChance(0);
    rec.SetFireWaveAppearChance(1.0f);
    const float ha3 = Hp(a), hb3 = Hp(b);
    Act("fire wave", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_LT(Hp(a), ha3);
    EXPECT_LT(Hp(b), hb3) << "the wave touches every enemy";
    EXPECT_FLOAT_EQ(hero->health.f, hero->maxHealth.f) << "the hero's own wave never hits it";
}

TEST_F(BattleTurns, RangedEnemiesShootStraightUpAndThrowBombs) {
    EntityUnitLogicBase* hero = ShowHero(Shield, -2.2f);
    EntityUnitLogicBase* shooter = ShowEnemy(102, 1.5f);
    EntityUnitLogicBase* up = ShowEnemy(302, 2.0f, -1.0f);
    EntityUnitLogicBase* bomber = ShowEnemy(605, 2.6f, -2.6f);
    ASSERT_TRUE(hero && shooter && up && bomber);
    for (EntityUnitLogicBase* e : {shooter, up, bomber}) {
        e->targetEntity = hero;
        const float before = Hp(hero);
        Act(e->TypeName(), [&](auto done) { e->PlayAttackAnim(done, 0, 0); });
        EXPECT_LT(Hp(hero), before) << "monster " << e->unitId;
    }
}

// The chapter-10 boss is the salvo boss: its attack raises "attack" five times, each firing a batch, and
// only the batch of the fifth event carries the turn's completion.
TEST_F(BattleTurns, TheSalvoBossFiresFiveBatchesAndOnlyTheLastEndsItsTurn) {
    EntityUnitLogicBase* hero = ShowHero(Archer, -2.2f);
    EntityUnitLogicBase* boss = ShowEnemy(EntityUnitRanged::SalvoBossId, 2.0f);
    ASSERT_TRUE(hero && boss);
    Tank(hero);
    Record(hero).SetEvasion(0);
    boss->targetEntity = hero;
    for (int attack = 1; attack <= 2; ++attack) {
        SCOPED_TRACE(attack);
        hero->attackedCountEachWave = 0;
        const float before = Hp(hero);
        Act("salvo", [&](auto done) { boss->PlayAttackAnim(done, 0, 0); });
        EXPECT_EQ(hero->attackedCountEachWave, EntityUnitRanged::Enemy10BossBallisticCount)
            << "five shots hit";
        EXPECT_LT(Hp(hero), before);
        EXPECT_EQ(dynamic_cast<EntityUnitRanged*>(boss)->currentAttackCount, 0) << "each attack ends at 0";
    }
}

TEST_F(BattleTurns, AKilledEnemyLeavesADeathEffectAndARevivingHeroStands) {
    EntityUnitLogicBase* hero = ShowHero(Archer, -2.0f);
    EntityUnitLogicBase* enemy = ShowEnemy(101, 1.0f);
    ASSERT_TRUE(hero && enemy);
    enemy->health = BIorF(1.0f);
    Record(hero).SetPowerShotChance(0);
    Record(hero).SetRainOfArrowsChance(0);
    hero->targetEntity = enemy;
    int effects = 0;
    int done = 0;
    hero->PlayAttackAnim(Counter(done), 0, 0);
    RunUntil([&] {
        effects = std::max(effects, ShownCount("Varnel.EntityDeathUnit"));
        return done > 0 && !control->battlingData().enemyUnitsDic.ContainsKey(enemy->Id());
    });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(control->battlingData().enemyUnitsDic.ContainsKey(enemy->Id()));
    EXPECT_EQ(effects, 1) << "one death, one effect";
    Seconds(2.0f);
    EXPECT_EQ(ShownCount("Varnel.EntityDeathUnit"), 0) << "the effect hides after its animation";

    EntityUnitLogicBase* killer = ShowEnemy(101, -0.6f);
    ASSERT_TRUE(killer);
    Record(hero).SetExtraLife(1);
    hero->health = BIorF(1.0f);
    killer->targetEntity = hero;
    Act("lethal strike on a hero with an extra life",
        [&](auto d) { killer->PlayAttackAnim(d, 0.5f, -2.0f); });
    EXPECT_FLOAT_EQ(hero->health.f, Record(hero).MaxHealth()) << "revived at full health";
    EXPECT_TRUE(control->battlingData().playerUnitsDic.ContainsKey(hero->Id()));
}

// Where a watchdog has to step in, the wait ends within StallTimeout of the last sign of life, with the
// reason logged: a shot that can neither hit nor leave the view, and an action whose unit was taken off the
// field half-way. A long action that keeps showing signs of life (a volley of sixteen arrows 0.2 s apart)
// is not cut short.
TEST_F(BattleTurns, AWatchdogEndsAStalledWaitWithinThreeSecondsAndSaysWhy) {
    EntityUnitLogicBase* hero = ShowHero(Archer, -2.0f);
    EntityUnitLogicBase* enemy = ShowEnemy(101, 1.5f);
    ASSERT_TRUE(hero && enemy);
    Tank(hero);
    Tank(enemy);
    // Measures game seconds from `start()` to the completion.
    auto timed = [&](const std::function<void(std::function<void()>)>& start) {
        int done = 0;
        float seconds = 0;
        start(Counter(done));
        for (int i = 0; i < 20 * 60 && done == 0; ++i) {
            Frames(1);
            seconds += 1.0f / 60;
        }
        EXPECT_EQ(done, 1);
        return seconds;
    };
    {
        plat::LogCapture log;
        const int kind = Record(hero).BallisticEntityId();
        const float waited = timed([&](auto done) {
            control->CreateBallisticEntity(
                kind,
                EntityDataBallisticObject::Create(kind, *hero->entityDataUnit(), hero->Id(), enemy->Id(),
                                                  {-1.0f, -1.2f}, {-1.0f, -1.2f}, 3,
                                                  10),  // aimed where it is: it never moves
                done);
        });
        EXPECT_GT(waited, LevelControl::StallTimeout - 0.1f) << "ended before the shot had its time";
        EXPECT_LT(waited, LevelControl::StallTimeout + 0.1f);
        EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, "The shot of entity id " + std::to_string(kind) +
                                                              " showed no sign of life for 3 s"));
    }
    {
        plat::LogCapture log;
        EntityUnitLogicBase* runner = ShowEnemy(101, 1.0f);
        ASSERT_TRUE(runner);
        runner->targetEntity = hero;
        const float waited = timed([&](auto done) {
            runner->PlayAttackAnim(done, 0.5f, -2.0f);
            Frames(6);
            control->HideEntity(runner->Id());  // off the field half-way through its run
        });
        EXPECT_LT(waited, LevelControl::StallTimeout + 0.2f);
        EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, "The action of unit 101"));
    }
    {
        plat::LogCapture log;
        Record(hero).SetPowerShotChance(0);
        Record(hero).SetRainOfArrowsChance(0);
        Record(hero).SetProjectileNumber(16);
        hero->targetEntity = enemy;
        const float before = Hp(enemy);
        const float waited = timed([&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
        EXPECT_GT(waited, LevelControl::StallTimeout) << "the volley takes longer than a watchdog's wait";
        EXPECT_FALSE(log.Contains("no sign of life")) << "a watchdog cut a volley short";
        EXPECT_LT(Hp(enemy), before);
    }
}

TEST_F(BattleTurns, BrokenShotsStillEndTheirActionsOnce) {
    EntityUnitLogicBase* hero = ShowHero(Archer, -2.0f);
    EntityUnitLogicBase* enemy = ShowEnemy(101, 1.0f);
    ASSERT_TRUE(hero && enemy);
    plat::LogCapture log;
    Record(hero).SetPowerShotChance(0);
    Record(hero).SetRainOfArrowsChance(0);
    Record(hero).SetProjectileNumber(0);
    hero->targetEntity = enemy;
    Act("no projectiles", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    Record(hero).SetProjectileNumber(1);
    // A shot without anyone to aim at flies off the field and ends there.
    control->battlingData().enemyUnitsDic.Clear();
    hero->targetEntity = nullptr;
    Act("no target", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    // A kind with no logic class or no entity row never shows; its completion runs anyway.
    Act("unknown kind", [&](auto done) { control->CreateBallisticEntity(999999, nullptr, done); });
    auto* gun = dynamic_cast<EntityUnitCowboy*>(ShowHero(Gunslinger, -2.5f, -3.0f));
    ASSERT_TRUE(gun);
    Record(gun).SetThrowDynamiteChance(0);
    Record(gun).SetBulletStormChance(0);
    Act("gunslinger without target", [&](auto done) { gun->PlayAttackAnim(done, 0, 0); });
    Record(gun).SetProjectileNumber(0);
    Act("gunslinger with an empty magazine", [&](auto done) { gun->PlayAttackAnim(done, 0, 0); });
}

}  // namespace

namespace {

class BrokenAnimations : public BattleFixture {};

// An attack animation that never raises its "attack" event must not leave the turn waiting: the action
// ends when the animation does.
TEST_F(BrokenAnimations, AnAttackWithoutItsEventEndsWhenItsAnimationEnds) {
    EntityUnitLogicBase* hero = ShowHero(Archer, -2.0f);
    EntityUnitLogicBase* shooter = ShowEnemy(102, 1.5f);
    ASSERT_TRUE(hero && shooter);
    shooter->unitSpine->SetSkeletonData(plat::SkeletonData::Parse(
        R"({"animations": [{"name": "idle", "duration": 1}, {"name": "attack", "duration": 0.4}]})",
        "no-event"));
    shooter->targetEntity = hero;
    int done = 0;
    shooter->PlayAttackAnim([&done] { ++done; }, 0, 0);
    EXPECT_TRUE(RunUntil([&] { return done > 0; }, 1.0f)) << "ended with its animation, not by the time-out";
    Seconds(2.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(hero->health.f, hero->maxHealth.f) << "no shot was fired";
}

// A hit arriving while a unit plays the animation that ends its action does not replace that animation.
TEST_F(BrokenAnimations, AHitDuringTheFireWaveKeepsTheWavesCompletion) {
    EntityUnitLogicBase* hero = ShowHero(Fire, -2.2f);
    EntityUnitLogicBase* enemy = ShowEnemy(102, 1.5f);
    ASSERT_TRUE(hero && enemy);
    Record(hero).SetFireShiedAppearChance(0);
    Record(hero).SetFireBladeAppearChance(0);
    Record(hero).SetFireWaveAppearChance(1.0f);
    hero->targetEntity = enemy;
    enemy->targetEntity = hero;
    int heroDone = 0, enemyDone = 0;
    hero->PlayAttackAnim([&heroDone] { ++heroDone; }, 0, 0);
    Frames(6);
    hero->PlayHitAnim();
    EXPECT_EQ(hero->unitSpine->CurrentAnimationName(), "skill3") << "the wave goes on";
    enemy->PlayAttackAnim([&enemyDone] { ++enemyDone; }, 0, 0);
    RunUntil([&] { return heroDone > 0 && enemyDone > 0; }, 6.0f);
    Seconds(1.0f);
    EXPECT_EQ(heroDone, 1);
    EXPECT_EQ(enemyDone, 1);
}

}  // namespace

namespace {

// The signed gap between a circle and a box centred at the origin: outside, on the edge and inside.
TEST(LevelControlGeometry, CollisionIsTheGapBetweenACircleAndACentredBox) {
    struct Case {
        float ox, oy, w, h, r, gap;
    } cases[] = {
        {3, 0, 2, 2, 0.5f, 1.5f},          // right of the box: 2 from its edge
        {0, -4, 2, 6, 0, 1},               // below it
        {2, 2, 2, 2, 0, std::sqrt(2.0f)},  // off a corner
        {1, 0, 2, 2, 0.25f, -0.25f},       // centre on the edge
        {0.2f, 0.3f, 2, 2, 0.5f, -0.5f},   // inside: only the radius
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Varnel::LevelControl::Collision(c.ox, c.oy, c.w, c.h, c.r), c.gap, 1e-5f)
            << c.ox << "," << c.oy;
}

}  // namespace
