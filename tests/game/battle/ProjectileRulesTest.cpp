// The shots' own rules: speed taken from the battle's speed-up, pause, ricochets and the fireball's blast.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Skill/DataSkill.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticObject.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataFallDown.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityBallisticObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityBallisticUp.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityBoomObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityFallDown.h"
#include "GameMain/Scripts/Extension/EntityLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/framework/entity/Entity.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "tests/game/battle/BattleFixture.h"

using namespace Varnel;

namespace {

class ProjectileRules : public BattleFixture {
protected:
    template <class T>
    T* Shown() {
        T* found = nullptr;
        for (auto& [id, e] : control->entityLoader()->GetAllEntities()) {
            if (auto* t = dynamic_cast<T*>(e->Logic())) found = t;
        }
        return found;
    }
    EntityBallisticObject* Shoot(EntityUnitLogicBase* from, int targetId, plat::Vector2 to,
                                 std::function<void()> done) {
        const int kind = static_cast<int>(EnumEntity::ballistic_rexx);
        control->CreateBallisticEntity(
            kind,
            EntityDataBallisticObject::Create(kind, *from->entityDataUnit(), from->Id(), targetId,
                                              {-2, -1.3f}, to, 10, 20),
            std::move(done));
        EntityBallisticObject* shot = nullptr;
        RunUntil([&] { return (shot = Shown<EntityBallisticObject>()) != nullptr; }, 1.0f);
        return shot;
    }
    // A straight shot of the shooter's own kind from `start` at the target's hit point.
    void Fire(EntityUnitLogicBase* from, EntityUnitLogicBase* target, plat::Vector3 start, int& done) {
        const int kind = Record(from).BallisticEntityId();
        const plat::Vector3 aim = target->HitPointPosition();
        control->CreateBallisticEntity(
            kind,
            EntityDataBallisticObject::Create(kind, *from->entityDataUnit(), from->Id(), target->Id(),
                                              {start.x, start.y}, {aim.x, aim.y}, 1, 50),
            Counter(done));
    }
    // Enough health for every shot of a test, and no evasion.
    void Tank(EntityUnitLogicBase* unit) {
        Record(unit).SetMaxHealth(1e6f);
        Record(unit).SetEvasion(0);
        unit->maxHealth = unit->health = BIorF(1e6f);
    }
    // Off the field: out of the battle's tables, hidden.
    void TakeOff(EntityUnitLogicBase* unit) {
        control->battlingData().enemyUnitsDic.Remove(unit->Id());
        control->battlingData().playerUnitsDic.Remove(unit->Id());
        control->HideEntity(unit->Id());
    }
};

// A blow that falls from above. The archer's rain of arrows shows its arrow effect while its body plays
// "attack" once; only when that ends does every enemy play "hit" and take the blow, then the hit is reported
// once and the blow hides. The fire hero's blade strikes its target at once and reports when its body's
// "attack" ends. The body plays at 2 in a sped-up battle and at 1 otherwise, and stands still while the blow
// is paused.
TEST_F(ProjectileRules, AFallingBlowHitsWhenItsKindSaysReportsOnceAndHides) {
    EntityUnitLogicBase* archer = ShowHero(1, -2.0f);
    EntityUnitLogicBase* fire = ShowHero(5, -2.5f);
    EntityUnitLogicBase* a = ShowEnemy(101, 0.5f);
    EntityUnitLogicBase* b = ShowEnemy(101, 1.5f);
    ASSERT_TRUE(archer && fire && a && b);
    for (EntityUnitLogicBase* u : {archer, fire, a, b}) {
        Plain(u);
        Tank(u);
    }
    auto Hp = [](EntityUnitLogicBase* u) { return u->health.f; };
    auto fall = [&](EnumEntity kind, EntityUnitLogicBase* from, int& done) {
        const int id = static_cast<int>(kind);
        control->CreateFallDownEntity(id,
                                      EntityDataFallDown::Create(id, *from->entityDataUnit(), from->Id(),
                                                                 a->Id(), {0.5f, -1.0f}, {0.5f, -1.0f}, 40),
                                      Counter(done));
        EntityFallDown* blow = nullptr;
        RunUntil([&] { return (blow = Shown<EntityFallDown>()) != nullptr; }, 1.0f);
        return blow;
    };
    Record(b).SetEvasion(1.0f);
    const auto& bodyA = Watch(a->unitSpine);
    const float ha = Hp(a), hb = Hp(b);
    int rained = 0;
    EntityFallDown* rain = fall(EnumEntity::ballistic_woodie_rainOfArrows, archer, rained);
    ASSERT_TRUE(rain && rain->bodySpine && rain->hitSpine);
    EXPECT_EQ(Playing(rain->bodySpine), "attack");
    EXPECT_EQ(rain->bodySpine->timeScale(), 1.0f);
    EXPECT_TRUE(rain->hitSpine->gameObject()->activeSelf()) << "the arrows show while they fall";
    rain->Pause();
    Seconds(1.0f);
    EXPECT_EQ(rain->bodySpine->timeScale(), 0.0f) << "a paused rain stands still";
    EXPECT_EQ(Hp(a), ha) << "nothing before the arrows land";
    EXPECT_EQ(rained, 0);
    rain->Resume(1);
    ASSERT_TRUE(RunUntil([&] { return rained > 0; }, 2.0f));
    EXPECT_EQ(ha - Hp(a), 40.0f);
    EXPECT_EQ(Hp(b), hb) << "every enemy, each as a plain hit: an evading one takes nothing";
    EXPECT_FALSE(rain->hitSpine->gameObject()->activeSelf());
    Frames(2);
    EXPECT_EQ(std::count(bodyA.begin(), bodyA.end(), "hit"), 1);
    EXPECT_EQ(ShownCount("Varnel.EntityFallDown"), 0);
    EXPECT_EQ(rained, 1);
    // Hidden, it keeps nothing of its show.
    EXPECT_FALSE(rain->gameObject()->activeSelf());
    EXPECT_TRUE(rain->OnHit.Empty());
    EXPECT_EQ(rain->EntityDataFallDown, nullptr);
    EXPECT_EQ(rain->targetUnit, nullptr);
    EXPECT_EQ(rain->sourceUnit, nullptr);

    Record(b).SetEvasion(0);
    Record(a).SetEvasion(1.0f);
    control->battlingData().inSpeedUp = true;
    int missed = 0;
    const float ha1 = Hp(a);
    EntityFallDown* miss = fall(EnumEntity::ballistic_sunna_skill1, fire, missed);
    ASSERT_TRUE(miss && miss->bodySpine);
    EXPECT_EQ(miss->bodySpine->timeScale(), 2.0f) << "a sped-up battle";
    ASSERT_TRUE(RunUntil([&] { return missed > 0; }, 2.0f));
    EXPECT_EQ(Hp(a), ha1) << "the blade is a plain hit: an evading target takes nothing";
    Record(a).SetEvasion(0);
    Frames(2);
    const auto& bodyA2 = Watch(a->unitSpine);
    const std::size_t hitsBefore = std::count(bodyA2.begin(), bodyA2.end(), "hit");
    int bladed = 0;
    const float ha2 = Hp(a), hb2 = Hp(b);
    EntityFallDown* blade = fall(EnumEntity::ballistic_sunna_skill1, fire, bladed);
    ASSERT_TRUE(blade && blade->bodySpine);
    EXPECT_EQ(blade->bodySpine->timeScale(), 2.0f);
    EXPECT_EQ(ha2 - Hp(a), 40.0f) << "the blade strikes at once";
    EXPECT_EQ(Hp(b), hb2) << "and only its target";
    Frames(2);
    EXPECT_EQ(std::count(bodyA2.begin(), bodyA2.end(), "hit"), hitsBefore + 1);
    EXPECT_EQ(bladed, 0) << "reported when its animation ends";
    ASSERT_TRUE(RunUntil([&] { return bladed > 0; }, 2.0f));
    Frames(2);
    EXPECT_EQ(ShownCount("Varnel.EntityFallDown"), 0);
    EXPECT_EQ(bladed, 1);
    EXPECT_EQ(ha2 - Hp(a), 40.0f);

    // A rain hidden before it lands (a battle cleared under it) keeps no handler of its shooter's action.
    int cut = 0;
    const float ha3 = Hp(a);
    EntityFallDown* early = fall(EnumEntity::ballistic_woodie_rainOfArrows, archer, cut);
    ASSERT_TRUE(early);
    control->HideEntity(early->Id());
    Frames(2);
    EXPECT_TRUE(early->OnHit.Empty());
    EXPECT_EQ(Hp(a), ha3);
    // A blade whose target is gone before it shows strikes nobody, and still reports and hides.
    int lost = 0;
    const int bladeKind = static_cast<int>(EnumEntity::ballistic_sunna_skill1);
    control->CreateFallDownEntity(bladeKind,
                                  EntityDataFallDown::Create(bladeKind, *fire->entityDataUnit(), fire->Id(),
                                                             b->Id(), {1.5f, -1.0f}, {1.5f, -1.0f}, 40),
                                  Counter(lost));
    TakeOff(b);
    const float hbGone = Hp(b);
    ASSERT_TRUE(RunUntil([&] { return lost > 0; }, 2.0f));
    EXPECT_EQ(Hp(b), hbGone);
    EXPECT_EQ(lost, 1);
}

TEST_F(ProjectileRules, ASpedUpBattleDoublesTheFlightAndPauseStopsIt) {
    EntityUnitLogicBase* hero = ShowHero(4, -2.2f);
    ASSERT_TRUE(hero);
    control->battlingData().inSpeedUp = true;
    int done = 0;
    EntityBallisticObject* shot = Shoot(hero, -1, {9, -1.3f}, Counter(done));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->speedUpRate, 2.0f);
    const float x0 = shot->transform()->position().x;
    Frames(6);
    const float fast = shot->transform()->position().x - x0;
    EXPECT_NEAR(fast, shot->speed * 2 * 0.1f, shot->speed * 0.02f);
    shot->SpeedUp(1);
    const float x1 = shot->transform()->position().x;
    Frames(6);
    EXPECT_NEAR(shot->transform()->position().x - x1, fast / 2, shot->speed * 0.02f);
    shot->Pause();
    const float x2 = shot->transform()->position().x;
    Frames(6);
    EXPECT_EQ(shot->transform()->position().x, x2) << "a paused shot stays";
    shot->Resume(1);
    RunUntil([&] { return done > 0; });
    EXPECT_EQ(done, 1) << "without a target it ends when it leaves the view";
}

// A straight shot hits what its path crosses during a frame, however far it moves in one: the gunslinger's
// shot (speed 22) at every speed-up and frame length up to the longest frame counted, at enemies placed
// near and far, high and low, and on top of the shooter.
TEST_F(ProjectileRules, AStraightShotHitsItsTargetAtAnySpeedUpAndFrameLength) {
    EntityUnitLogicBase* hero = ShowHero(2, -2.6f);
    ASSERT_TRUE(hero);
    ASSERT_FLOAT_EQ(Record(hero).ProjectileSpeed(), 22.0f);
    struct Placement {
        float x, y;
    };
    std::vector<Placement> placements;
    for (int i = 0; i < 20; ++i)
        placements.push_back(
            {-2.6f + 0.3f * static_cast<float>(i), -2.0f + 0.05f * static_cast<float>(i % 5)});
    int missed = 0, shots = 0;
    for (float frame : {1.0f / 60, 1.0f / 30, 0.1f, 0.25f}) {
        for (bool spedUp : {false, true}) {
            for (const Placement& at : placements) {
                loop.SetVirtualStep(1.0f / 60);
                EntityUnitLogicBase* enemy = ShowEnemy(201, at.x, at.y);
                ASSERT_TRUE(enemy);
                Tank(enemy);
                control->battlingData().inSpeedUp = spedUp;
                int done = 0;
                Fire(hero, enemy, hero->transform()->position() + plat::Vector3{0.3f, 0.8f, 0}, done);
                loop.SetVirtualStep(frame);
                RunUntil([&] { return done > 0; }, 40.0f);
                ++shots;
                if (done != 1 || enemy->health.f >= 1e6f) {
                    ++missed;
                    ADD_FAILURE() << "missed: enemy at (" << at.x << ", " << at.y << "), frame " << frame
                                  << " s, sped up " << spedUp << ", completions " << done;
                }
                loop.SetVirtualStep(1.0f / 60);
                TakeOff(enemy);
                Seconds(0.5f);
            }
        }
    }
    EXPECT_EQ(missed, 0) << "of " << shots << " shots";
}

// A shot fired from inside its target (chapter 2's boss standing on the hero) hits in its first update, not
// when the physics next steps and reports a trigger entered: here the frames take no time, so the physics
// never steps at all, and each hero's shot still lands and ends its action.
TEST_F(ProjectileRules, AShotFiredFromInsideItsTargetHitsWithoutWaitingForThePhysics) {
    for (int heroId : {1, 2, 4}) {
        EntityUnitLogicBase* hero = ShowHero(heroId, -2.2f);
        ASSERT_TRUE(hero);
        const plat::Vector3 from = hero->ComputeBallisticStartPos();
        EntityUnitLogicBase* boss = ShowEnemy(203, from.x, -2.0f);  // its body over the hero's weapon
        ASSERT_TRUE(boss);
        Seconds(0.1f);
        Tank(boss);
        ASSERT_TRUE(boss->triggerCollider()->Sweep({from.x, from.y}, {from.x, from.y}, 0).has_value())
            << "hero " << heroId << " fires from inside the boss";
        const long long steps = plat::Physics2D::StepCount();
        loop.SetVirtualStep(0.0f);
        int done = 0;
        Fire(hero, boss, from, done);
        Frames(10);
        EXPECT_LT(boss->health.f, 1e6f) << "hero " << heroId << ": the shot has not hit";
        EXPECT_EQ(plat::Physics2D::StepCount(), steps);
        loop.SetVirtualStep(1.0f / 60);
        RunUntil([&] { return done > 0; }, 2.0f);
        EXPECT_EQ(done, 1) << "hero " << heroId;
        TakeOff(hero);
        TakeOff(boss);
        Seconds(0.5f);
    }
}

// Each ricochet carries on the damage its last hit dealt, and the next unit's defence comes off that
// again: 20 against a defence of 4 deals 16, then 12, then 8. The shot then ends: a fourth enemy, the
// nearest to the third, is never reached.
TEST_F(ProjectileRules, ARicochetHitsThreeUnitsForTwoRicochetsAndCarriesTheDamageOn) {
    EntityUnitLogicBase* hero = ShowHero(4, -2.2f);
    EntityUnitLogicBase* a = ShowEnemy(101, 0.0f, -2.0f);
    EntityUnitLogicBase* b = ShowEnemy(101, 1.2f, -2.0f);
    EntityUnitLogicBase* c = ShowEnemy(101, 2.0f, -2.0f);  // nearer to b than a is
    EntityUnitLogicBase* d =
        ShowEnemy(101, 2.6f, -2.0f);  // nearer to c than b is: next, had a count been left
    ASSERT_TRUE(hero && a && b && c && d);
    Plain(hero);
    for (EntityUnitLogicBase* e : {a, b, c, d}) {
        Plain(e);
        Record(e).SetMaxHealth(1e5f);
        e->maxHealth = e->health = BIorF(1e5f);
        Record(e).SetDefense(4);
        e->defense = BIorF(4.0f);
    }
    Record(hero).SetRicochetCount(2);
    int done = 0;
    const plat::Vector3 aim = a->HitPointPosition();
    ASSERT_TRUE(Shoot(hero, a->Id(), {aim.x, aim.y}, Counter(done)));
    RunUntil([&] { return done > 0; }, 4.0f);
    EXPECT_EQ(done, 1) << "the first hit ends the shooter's action";
    Seconds(1.0f);
    for (EntityUnitLogicBase* e : {a, b, c}) EXPECT_LT(e->health.f, 1e5f) << "each of the three is hit";
    EXPECT_FLOAT_EQ(1e5f - a->health.f, 16.0f);
    EXPECT_FLOAT_EQ(1e5f - b->health.f, 12.0f) << "the 16 carried on, less b's defence";
    EXPECT_FLOAT_EQ(1e5f - c->health.f, 8.0f);
    EXPECT_FLOAT_EQ(d->health.f, 1e5f) << "two ricochets, three hits";
    EXPECT_EQ(done, 1) << "a ricochet ends no action";
    EXPECT_EQ(Shown<EntityBallisticObject>(), nullptr) << "the shot is gone after its last hit";
}

// A shot hidden in flight (its battle cleared under it) keeps no handler of its owner's: its pooled instance
// comes back with the next owner's completion and watchdog alone, and each completion runs once.
TEST_F(ProjectileRules, AShotHiddenInFlightKeepsNoHandlerOfItsOwner) {
    EntityUnitLogicBase* hero = ShowHero(4, -2.2f);
    ASSERT_TRUE(hero);
    int first = 0;
    EntityBallisticObject* shot = Shoot(hero, -1, {9, -1.3f}, Counter(first));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->OnHit.Count(), 1u);
    EXPECT_EQ(shot->OnRicochet.Count(), 1u);
    Frames(3);
    control->HideEntity(shot->Id());
    EXPECT_TRUE(shot->OnHit.Empty()) << "the completion of the hidden shot's owner";
    EXPECT_TRUE(shot->OnRicochet.Empty()) << "the watchdog of the hidden shot's owner";
    EXPECT_EQ(first, 0);
    int second = 0;
    EntityBallisticObject* again = Shoot(hero, -1, {9, -1.3f}, Counter(second));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->OnHit.Count(), 1u);
    EXPECT_EQ(again->OnRicochet.Count(), 1u);
    RunUntil([&] { return second > 0; }, 4.0f);
    Seconds(4.0f);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1) << "the watchdog ends the hidden shot's action";
}

// An enemy's bomb flies its arc with its art turned along the path and its explosion hidden; at the landing
// it stands straight, its body goes, the explosion plays once and the bomb hides. Paused, its body stands
// still. A target that evades takes nothing (the blast is a hit, not damage over time).
TEST_F(ProjectileRules, AThrownBombTurnsAlongItsArcExplodesOnceAndHides) {
    EntityUnitLogicBase* hero = ShowHero(4, -2.2f);
    EntityUnitLogicBase* thrower = ShowEnemy(605, 2.0f, -2.0f);
    ASSERT_TRUE(hero && thrower);
    Plain(hero);
    Plain(thrower);
    const float attack = Record(thrower).Attack();
    for (float evasion : {0.0f, 1.0f}) {
        SCOPED_TRACE(evasion);
        Record(hero).SetEvasion(evasion);
        thrower->targetEntity = hero;
        const float before = hero->health.f;
        int done = 0;
        thrower->PlayAttackAnim(Counter(done), 0, 0);
        EntityBoomObject* bomb = nullptr;
        ASSERT_TRUE(RunUntil([&] { return (bomb = Shown<EntityBoomObject>()) != nullptr; }, 3.0f));
        ASSERT_TRUE(bomb->bodySpine && bomb->boomSpine && bomb->startPoint && bomb->endPoint);
        plat::GameObject* body = bomb->transform()->Find("body")->gameObject();
        const auto& blast = Watch(bomb->boomSpine);
        const std::size_t seen = blast.size();
        bomb->Pause();
        EXPECT_EQ(bomb->bodySpine->timeScale(), 0.0f) << "a paused bomb's body stands still";
        bomb->Resume(1);
        EXPECT_EQ(bomb->bodySpine->timeScale(), 1.0f);
        bool blastInFlight = false;
        float worstAim = 0;
        int steps = 0;
        plat::Vector3 last = bomb->EntityDataBoomUnit->Position;  // its first step too
        ASSERT_TRUE(RunUntil(
            [&] {
                if (!body->activeSelf()) return true;
                blastInFlight |= bomb->boomSpine->gameObject()->activeSelf();
                const plat::Vector3 p = bomb->transform()->position();
                const float dx = p.x - last.x, dy = p.y - last.y;
                last = p;
                if (std::hypot(dx, dy) > 1e-4f) {
                    ++steps;
                    const plat::Vector3 s = bomb->startPoint->position(), e = bomb->endPoint->position();
                    const float ax = e.x - s.x, ay = e.y - s.y;
                    const float off = std::abs(std::atan2(ax * dy - ay * dx, ax * dx + ay * dy)) * 57.29578f;
                    worstAim = std::max(worstAim, off);
                }
                return false;
            },
            3.0f));
        EXPECT_GT(steps, 10);
        EXPECT_LT(worstAim, 5.0f) << "the art's axis follows the flight";
        EXPECT_FALSE(blastInFlight) << "the explosion is hidden in flight";
        EXPECT_TRUE(bomb->boomSpine->gameObject()->activeSelf()) << "the body goes as the explosion shows";
        EXPECT_EQ(bomb->transform()->localRotationZ(), 0.0f) << "it explodes standing straight";
        RunUntil([&] { return Shown<EntityBoomObject>() == nullptr && done > 0; }, 4.0f);
        EXPECT_EQ(Shown<EntityBoomObject>(), nullptr) << "the bomb hides after its explosion";
        EXPECT_FALSE(bomb->gameObject()->activeSelf());
        if (evasion == 0) {  // the watch holds on the first show only
            EXPECT_EQ(std::vector<std::string>(blast.begin() + seen, blast.end()),
                      (std::vector<std::string>{"effect"}));
        }
        EXPECT_EQ(done, 1);
        EXPECT_FLOAT_EQ(before - hero->health.f, evasion > 0 ? 0.0f : attack);
    }
}

// The fireball's blast: the full blow goes to the enemy nearest the fire hero, a melee one too, and 40 % to
// each other enemy in the circle; every enemy in it plays its hit while the fireball's body goes. The blast
// is a hit, not damage over time: each part can be evaded. A group's explosion stands centred below it, a
// lone enemy's where the art puts it.
TEST_F(ProjectileRules, TheFireballsBlastPartsGoToTheNearestAndTheRestAndCanEachBeEvaded) {
    EntityUnitLogicBase* hero = ShowHero(5, -2.2f);
    EntityUnitLogicBase* a = ShowEnemy(501, 0.8f, -2.0f);
    EntityUnitLogicBase* b = ShowEnemy(502, 1.3f, -2.2f);
    ASSERT_TRUE(hero && a && b);
    for (EntityUnitLogicBase* u : {hero, a, b}) Plain(u);
    a->isMelee = true;  // as the battle's set-up marks a melee enemy; b shoots
    auto& rec = Record(hero);
    rec.SetSunnaSplashRadius(2.0f);
    rec.SetProjectileNumber(1);
    rec.SetFireShiedAppearChance(0);
    rec.SetFireBladeAppearChance(0);
    rec.SetFireWaveAppearChance(0);
    rec.SetSpellMasteryChance(0);
    const float attack = rec.Attack();
    const float splash = std::ceil(attack * 0.4f);
    struct Case {
        float evadeA, evadeB, takesA, takesB;
    };
    const auto& hitA = Watch(a->unitSpine);
    const auto& hitB = Watch(b->unitSpine);
    for (const Case& c : {Case{0, 0, attack, splash}, Case{1, 0, 0, splash}, Case{0, 1, attack, 0}}) {
        SCOPED_TRACE(::testing::Message() << "evasion " << c.evadeA << ", " << c.evadeB);
        Record(a).SetEvasion(c.evadeA);
        Record(b).SetEvasion(c.evadeB);
        hero->targetEntity = b;
        const std::size_t sa = hitA.size(), sb = hitB.size();
        const float ha = a->health.f, hb = b->health.f;
        int done = 0;
        hero->PlayAttackAnim(Counter(done), 0, 0);
        ASSERT_TRUE(RunUntil([&] { return done > 0; }, 4.0f));
        auto* bomb = Shown<EntityBoomObject>();
        ASSERT_TRUE(bomb) << "the explosion is still playing";
        EXPECT_FALSE(bomb->transform()->Find("body")->gameObject()->activeSelf());
        EXPECT_TRUE(bomb->boomSpine->gameObject()->activeSelf());
        const plat::Vector3 at = bomb->boomSpine->transform()->localPosition();
        EXPECT_NEAR(at.x, 0.0f, 1e-4f) << "centred below the group";
        EXPECT_NEAR(at.y, -2.0f, 1e-4f);
        EXPECT_FLOAT_EQ(ha - a->health.f, c.takesA);
        EXPECT_FLOAT_EQ(hb - b->health.f, c.takesB);
        RunUntil([&] { return Shown<EntityBoomObject>() == nullptr; }, 2.0f);
        ASSERT_GT(hitA.size(), sa);
        ASSERT_GT(hitB.size(), sb);
        EXPECT_EQ(hitA[sa], "hit");
        EXPECT_EQ(hitB[sb], "hit");
    }
    TakeOff(b);
    Record(a).SetEvasion(0);
    hero->targetEntity = a;
    const float ha = a->health.f;
    int done = 0;
    hero->PlayAttackAnim(Counter(done), 0, 0);
    ASSERT_TRUE(RunUntil([&] { return done > 0; }, 4.0f));
    auto* bomb = Shown<EntityBoomObject>();
    ASSERT_TRUE(bomb);
    const plat::Vector3 at = bomb->boomSpine->transform()->localPosition();
    EXPECT_NEAR(at.x, bomb->originalBoomSpinePos.x, 1e-4f) << "a lone enemy's explosion stays in place";
    EXPECT_NEAR(at.y, bomb->originalBoomSpinePos.y, 1e-4f);
    EXPECT_FLOAT_EQ(ha - a->health.f, attack);
}

// The dynamite's blast is a hit on every enemy, not damage over time: an enemy that evades takes nothing.
TEST_F(ProjectileRules, TheDynamitesBlastHitsEveryEnemyAndCanBeEvaded) {
    EntityUnitLogicBase* hero = ShowHero(2, -2.0f);
    EntityUnitLogicBase* a = ShowEnemy(201, 0.8f);
    EntityUnitLogicBase* b = ShowEnemy(202, 2.0f, -1.0f);
    ASSERT_TRUE(hero && a && b);
    for (EntityUnitLogicBase* u : {hero, a, b}) Plain(u);
    auto& rec = Record(hero);
    rec.SetDynamiteDamagePercentage(2.0f);
    rec.SetThrowDynamiteChance(1.0f);
    rec.SetBulletStormChance(0);
    hero->targetEntity = a;
    int thrown = 0;
    hero->PlayAttackAnim(Counter(thrown), 0, 0);
    ASSERT_TRUE(RunUntil([&] { return thrown > 0; }, 4.0f));
    ASSERT_EQ(control->battlingData().bombEntityDic.Count(), 1u);
    EntityBoomObject* dynamite = (*control->battlingData().bombEntityDic.begin()).second;
    Record(b).SetEvasion(1.0f);
    const float a1 = a->health.f, b1 = b->health.f;
    int exploded = 0;
    dynamite->PlayBoomAnim(Counter(exploded));
    RunUntil([&] { return exploded > 0; });
    EXPECT_EQ(exploded, 1);
    EXPECT_FLOAT_EQ(a1 - a->health.f, rec.Attack() * 2);
    EXPECT_FLOAT_EQ(b1 - b->health.f, 0.0f) << "evaded";
}

// An enemy's straight-up shot stands where its record puts it, hits its target once as it shows, plays its
// effect (paused, the effect stands still) and ends the action with the effect's end, not by the watchdog;
// the effect is gone then. Its hit can be evaded.
TEST_F(ProjectileRules, AnUpShotPlaysItsEffectAndEndsTheActionWithIt) {
    EntityUnitLogicBase* hero = ShowHero(4, -2.2f);
    EntityUnitLogicBase* shooter = ShowEnemy(302, 2.0f, -2.0f);
    ASSERT_TRUE(hero && shooter);
    Plain(hero);
    Plain(shooter);
    shooter->targetEntity = hero;
    const float before = hero->health.f;
    const auto& struck = Watch(hero->unitSpine);
    const auto& effect = Watch(hero->hitSpine);
    int done = 0, frames = 0;
    shooter->PlayAttackAnim(Counter(done), 0, 0);
    EntityBallisticUp* up = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (up = Shown<EntityBallisticUp>()) != nullptr; }, 3.0f));
    ASSERT_TRUE(up->bodySpine && up->entityDataBallisticUp);
    const plat::Vector3 at = up->transform()->localPosition(), want = up->entityDataBallisticUp->Position;
    EXPECT_NEAR(at.x, want.x, 1e-4f);
    EXPECT_NEAR(at.y, want.y, 1e-4f);
    EXPECT_FLOAT_EQ(before - hero->health.f, Record(shooter).Attack()) << "hit as it shows";
    EXPECT_TRUE(up->bodySpine->gameObject()->activeSelf()) << "the effect plays";
    up->Pause();
    EXPECT_EQ(up->bodySpine->timeScale(), 0.0f);
    up->Resume(1);
    EXPECT_EQ(up->bodySpine->timeScale(), 1.0f);
    EXPECT_EQ(Playing(up->bodySpine), "effect") << "played once, not looped";
    while (up->bodySpine->gameObject()->activeSelf() && frames < 8 * 60) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(done, 1) << "the action ends as the effect does";
    EXPECT_LT(frames / 60.0f, LevelControl::StallTimeout) << "ended by the watchdog";
    EXPECT_FALSE(up->bodySpine->gameObject()->activeSelf()) << "the effect is gone once played";
    EXPECT_FLOAT_EQ(before - hero->health.f, Record(shooter).Attack()) << "one hit";
    ASSERT_FALSE(struck.empty());
    EXPECT_EQ(struck.front(), "hit");
    EXPECT_EQ(effect, (std::vector<std::string>{"effect"}));
    // Its hit is no damage over time: a target that evades takes nothing.
    Record(hero).SetEvasion(1.0f);
    const float evading = hero->health.f;
    int again = 0;
    shooter->PlayAttackAnim(Counter(again), 0, 0);
    RunUntil([&] { return again > 0; }, 8.0f);
    EXPECT_EQ(again, 1);
    EXPECT_FLOAT_EQ(hero->health.f, evading);
}

TEST_F(ProjectileRules, TheFireballsBlastScalesWithItsRadiusAndDropsBelowAGroup) {
    EntityUnitLogicBase* hero = ShowHero(5, -2.2f);
    EntityUnitLogicBase* a = ShowEnemy(501, 0.8f, -2.0f);
    EntityUnitLogicBase* b = ShowEnemy(502, 1.3f, -2.2f);
    ASSERT_TRUE(hero && a && b);
    for (EntityUnitLogicBase* e : {a, b}) {
        Record(e).SetMaxHealth(1e5f);
        e->maxHealth = e->health = BIorF(1e5f);
    }
    Record(hero).SetSunnaSplashRadius(2.0f);
    Record(hero).SetProjectileNumber(1);
    Record(hero).SetFireShiedAppearChance(0);
    Record(hero).SetFireBladeAppearChance(0);
    Record(hero).SetFireWaveAppearChance(0);
    hero->targetEntity = a;
    int done = 0;
    hero->PlayAttackAnim(Counter(done), 0, 0);
    ASSERT_TRUE(RunUntil([&] { return done > 0; }, 4.0f));
    auto* bomb = Shown<EntityBoomObject>();
    ASSERT_TRUE(bomb) << "the explosion is still playing";
    plat::Transform* blast = bomb->boomSpine->transform();
    EXPECT_NEAR(blast->localScale().x, 2.0f, 1e-4f) << "0.8 at show times radius / 0.8";
    EXPECT_NEAR(blast->localPosition().y, -2.0f, 1e-4f) << "below a group of two";
    RunUntil([&] { return Shown<EntityBoomObject>() == nullptr; }, 2.0f);
    EXPECT_EQ(Shown<EntityBoomObject>(), nullptr) << "the bomb hides after its explosion";
}

// The blast looks at no more than six colliders: with seven enemies in the circle one is left out, while
// the enemy nearest the fire hero takes the full blow even outside the circle.
TEST_F(ProjectileRules, TheFireballsBlastLooksAtSixCollidersAndStrikesTheNearestEnemyInFull) {
    EntityUnitLogicBase* hero = ShowHero(5, -2.2f);
    EntityUnitLogicBase* nearest = ShowEnemy(501, -0.6f, -2.0f);
    ASSERT_TRUE(hero && nearest);
    std::vector<EntityUnitLogicBase*> group;
    for (int i = 0; i < 7; ++i) {
        group.push_back(ShowEnemy(501, 3.0f + 0.15f * static_cast<float>(i % 4), -2.3f + 0.2f * (i / 4)));
        ASSERT_TRUE(group.back());
    }
    std::vector<EntityUnitLogicBase*> all = group;
    all.push_back(nearest);
    for (EntityUnitLogicBase* e : all) {
        Record(e).SetMaxHealth(1e5f);
        Record(e).SetDefense(0);
        Record(e).SetEvasion(0);
        e->maxHealth = e->health = BIorF(1e5f);
        e->defense = BIorF(0.0f);
    }
    Record(hero).SetSunnaSplashRadius(1.5f);
    Record(hero).SetProjectileNumber(1);
    Record(hero).SetCriticalChance(0);
    Record(hero).SetFireShiedAppearChance(0);
    Record(hero).SetFireBladeAppearChance(0);
    Record(hero).SetFireWaveAppearChance(0);
    Record(hero).SetSpellMasteryChance(0);
    hero->targetEntity = group.front();
    int done = 0;
    hero->PlayAttackAnim(Counter(done), 0, 0);
    ASSERT_TRUE(RunUntil([&] { return done > 0; }, 4.0f));
    Seconds(0.2f);
    int hit = 0;
    for (EntityUnitLogicBase* e : group) hit += e->health.f < 1e5f ? 1 : 0;
    EXPECT_EQ(hit, EntityBoomObject::BlastColliderCount) << "one of the seven is not looked at";
    const float full = 1e5f - nearest->health.f;
    EXPECT_GT(full, 0.0f) << "the nearest enemy is struck although outside the circle";
    for (EntityUnitLogicBase* e : group) {
        if (e->health.f < 1e5f) {
            EXPECT_LT(1e5f - e->health.f, full) << "the others take the splash";
        }
    }
}

// A ricochet count of one hits two units, none hits one: the count is the number of hits after the first.
TEST_F(ProjectileRules, ARicochetCountOfOneHitsTwoUnitsAndNoneHitsOne) {
    EntityUnitLogicBase* hero = ShowHero(4, -2.2f);
    EntityUnitLogicBase* a = ShowEnemy(101, 0.0f, -2.0f);
    EntityUnitLogicBase* b = ShowEnemy(101, 1.2f, -2.0f);
    EntityUnitLogicBase* c = ShowEnemy(101, 2.0f, -2.0f);
    ASSERT_TRUE(hero && a && b && c);
    Plain(hero);
    struct Case {
        float count;
        float takesA, takesB, takesC;
    };
    for (Case k : {Case{0, 16, 0, 0}, Case{1, 16, 12, 0}}) {
        SCOPED_TRACE(k.count);
        for (EntityUnitLogicBase* e : {a, b, c}) {
            Plain(e);
            Record(e).SetMaxHealth(1e5f);
            e->maxHealth = e->health = BIorF(1e5f);
            Record(e).SetDefense(4);
            e->defense = BIorF(4.0f);
        }
        Record(hero).SetRicochetCount(k.count);
        int done = 0;
        const plat::Vector3 aim = a->HitPointPosition();
        ASSERT_TRUE(Shoot(hero, a->Id(), {aim.x, aim.y}, Counter(done)));
        RunUntil([&] { return done > 0 && Shown<EntityBallisticObject>() == nullptr; }, 4.0f);
        Seconds(1.0f);
        EXPECT_EQ(done, 1);
        EXPECT_FLOAT_EQ(1e5f - a->health.f, k.takesA);
        EXPECT_FLOAT_EQ(1e5f - b->health.f, k.takesB);
        EXPECT_FLOAT_EQ(1e5f - c->health.f, k.takesC);
        EXPECT_EQ(Shown<EntityBallisticObject>(), nullptr);
    }
}

// The sound of a shot's hit: while one of the shooter's skills is on, that skill's own (silence where the
// skill has none); otherwise the shooter's hit sound. A shooter gone before its shot lands has no skill on:
// its shot still deals the record's attack and the shooter's hit sound, and never a head shot.
TEST_F(ProjectileRules, AShotsHitSoundFollowsTheShootersSkillAndAGoneShootersShotStillHits) {
    auto* skills = Data::DataBase::GetModule<Data::DataSkill>();
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    EntityUnitLogicBase* hero = ShowHero(4, -2.2f);
    EntityUnitLogicBase* enemy = ShowEnemy(101, 1.0f);
    ASSERT_TRUE(skills && characters && hero && enemy);
    Plain(hero);
    Plain(enemy);
    const auto named = [](EnumSound sound) {
        const std::string n = SoundName(static_cast<int>(sound));
        return n.empty() ? std::vector<std::string>{} : std::vector<std::string>{n};
    };
    const std::vector<std::string> plain = named(characters->GetHeroHitSfx(Record(hero).UnitId()));
    ASSERT_EQ(plain.size(), 1u);
    const auto shoot = [&] {
        const float before = enemy->health.f;
        int done = 0;
        Fire(hero, enemy, hero->transform()->position() + plat::Vector3{0.3f, 0.8f, 0}, done);
        EXPECT_TRUE(RunUntil([&] { return done > 0; }, 4.0f));
        return before - enemy->health.f;
    };
    struct Case {
        bool EntityUnitLogicBase::*flag;
        int skill;
    };
    for (Case c :
         {Case{nullptr, 0}, Case{&EntityUnitLogicBase::isPowerShot, 105},
          Case{&EntityUnitLogicBase::isRainOfArrows, 106}, Case{&EntityUnitLogicBase::isFireShied, 505},
          Case{&EntityUnitLogicBase::isFireBlade, 504}, Case{&EntityUnitLogicBase::isFireWave, 506},
          Case{&EntityUnitLogicBase::isDanceOfAxe, 304}}) {
        SCOPED_TRACE(c.skill);
        if (c.flag) hero->*c.flag = true;
        TakeSounds();
        EXPECT_FLOAT_EQ(shoot(), 50.0f);
        EXPECT_EQ(TakeSounds(), c.flag ? named(skills->GetSkillHitSfx(c.skill)) : plain);
        if (c.flag) hero->*c.flag = false;
    }

    // The shooter leaves the field while its shot flies.
    hero->isPowerShot = true;
    Record(hero).SetHeadShotChance(1.0f);
    const float before = enemy->health.f;
    int done = 0;
    Fire(hero, enemy, hero->transform()->position() + plat::Vector3{0.3f, 0.8f, 0}, done);
    Frames(2);
    TakeOff(hero);
    TakeSounds();
    ASSERT_TRUE(RunUntil([&] { return done > 0; }, 4.0f));
    EXPECT_FLOAT_EQ(before - enemy->health.f, 50.0f) << "no head shot from a shooter that is gone";
    EXPECT_EQ(TakeSounds(), plain);
}

// A shot is caught by its target alone, on the other side, once: it passes through a unit of its own side
// that it is aimed at, and through a target that is down, flying on until it leaves the view. The target
// plays its hit; an evading target takes nothing. The hit effect stands where the shot met the target,
// even in a long frame.
TEST_F(ProjectileRules, AShotIsCaughtOnlyByItsTargetOnTheOtherSideAndStandsWhereItMetIt) {
    EntityUnitLogicBase* hero = ShowHero(4, -2.2f);
    EntityUnitLogicBase* friendly = ShowHero(1, 0.0f);
    EntityUnitLogicBase* enemy = ShowEnemy(101, 1.5f);
    ASSERT_TRUE(hero && friendly && enemy);
    for (EntityUnitLogicBase* u : {hero, friendly, enemy}) Plain(u);
    const plat::Vector3 start = hero->transform()->position() + plat::Vector3{0.3f, 0.8f, 0};
    // A shot flies the whole way; answers the furthest x it reached.
    const auto fly = [&](EntityUnitLogicBase* target, int& done) {
        Fire(hero, target, start, done);
        float furthest = start.x;
        RunUntil(
            [&] {
                if (auto* shot = Shown<EntityBallisticObject>())
                    furthest = std::max(furthest, shot->transform()->position().x);
                return done > 0;
            },
            4.0f);
        return furthest;
    };
    {
        int done = 0;
        const float furthest = fly(friendly, done);
        EXPECT_EQ(done, 1);
        EXPECT_FLOAT_EQ(friendly->health.f, 1e6f) << "a shot never hurts its own side";
        EXPECT_GT(furthest, friendly->transform()->position().x + 1.0f) << "it flew on through";
    }
    {
        enemy->health = BIorF(0.0f);
        int done = 0;
        const float furthest = fly(enemy, done);
        EXPECT_EQ(done, 1);
        EXPECT_GT(furthest, enemy->transform()->position().x + 1.0f)
            << "a target that is down is flown through";
        enemy->health = BIorF(1e6f);
    }
    for (float evasion : {0.0f, 1.0f}) {
        SCOPED_TRACE(evasion);
        Record(enemy).SetEvasion(evasion);
        const auto& body = Watch(enemy->unitSpine);
        const std::size_t seen = body.size();
        const float before = enemy->health.f;
        int done = 0;
        loop.SetVirtualStep(0.25f);  // a step of 5.5 units at the shot's speed
        Fire(hero, enemy, start, done);
        EntityBallisticObject* shot = nullptr;
        RunUntil([&] { return (shot = Shown<EntityBallisticObject>()) != nullptr && shot->hasHit; }, 4.0f);
        loop.SetVirtualStep(1.0f / 60);
        ASSERT_TRUE(shot && shot->hasHit);
        const plat::Bounds box = enemy->triggerCollider()->bounds();
        const float x = shot->transform()->position().x;
        EXPECT_LE(x, box.max().x) << "the hit effect stands where the shot met its target";
        EXPECT_GE(x, box.min().x - 1.0f);
        RunUntil([&] { return done > 0; }, 4.0f);
        EXPECT_EQ(done, 1);
        EXPECT_FLOAT_EQ(before - enemy->health.f, evasion > 0 ? 0.0f : 50.0f);
        ASSERT_GT(body.size(), seen);
        EXPECT_EQ(body[seen], "hit");
    }
}

// An up-shot hidden (as the battle's end hides it) keeps nothing of its show: no completion, record or unit.
// Shown again from the pool, after an effect that hid its body, it plays its effect anew.
TEST_F(ProjectileRules, AnUpShotHiddenKeepsNothingOfItsShowAndShownAgainPlaysAnew) {
    EntityUnitLogicBase* hero = ShowHero(4, -2.2f);
    EntityUnitLogicBase* shooter = ShowEnemy(302, 2.0f, -2.0f);
    ASSERT_TRUE(hero && shooter);
    Plain(hero);
    Plain(shooter);
    shooter->targetEntity = hero;
    int first = 0;
    shooter->PlayAttackAnim(Counter(first), 0, 0);
    ASSERT_TRUE(RunUntil([&] { return first > 0; }, 8.0f));
    EntityBallisticUp* up = Shown<EntityBallisticUp>();
    ASSERT_TRUE(up);
    EXPECT_FALSE(up->bodySpine->gameObject()->activeSelf());
    control->HideEntity(up->Id());
    EXPECT_EQ(Shown<EntityBallisticUp>(), nullptr);
    EXPECT_FALSE(up->gameObject()->activeSelf());

    int second = 0;
    const float before = hero->health.f;
    shooter->PlayAttackAnim(Counter(second), 0, 0);
    EntityBallisticUp* again = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (again = Shown<EntityBallisticUp>()) != nullptr; }, 3.0f));
    EXPECT_EQ(again, up) << "the pooled instance";
    EXPECT_TRUE(again->bodySpine->gameObject()->activeSelf());
    EXPECT_EQ(Playing(again->bodySpine), "effect");
    EXPECT_FLOAT_EQ(before - hero->health.f, Record(shooter).Attack());
    EXPECT_EQ(again->OnHit.Count(), 1u);
    // Hidden mid-effect.
    control->HideEntity(again->Id());
    EXPECT_EQ(Shown<EntityBallisticUp>(), nullptr);
    EXPECT_FALSE(again->gameObject()->activeSelf());
    EXPECT_TRUE(again->OnHit.Empty()) << "the completion of the hidden shot's owner";
    EXPECT_EQ(again->entityDataBallisticUp, nullptr);
    EXPECT_EQ(again->targetEntity, nullptr);
    EXPECT_EQ(again->sourceEntity, nullptr);
    EXPECT_EQ(second, 0);
    Seconds(LevelControl::StallTimeout + 0.5f);
    EXPECT_EQ(second, 1) << "the watchdog ends the hidden shot's action";
}

}  // namespace
