// Scripted turns through the real entity module and the real content: every action of every unit kind
// ends in exactly one completion, and its hits, shots, texts, deaths and revivals happen on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Skill/DataSkill.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticObject.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBallisticUp.h"
#include "GameMain/Scripts/Entity/EntityData/EntityDataBoomObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityAttackText.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityBallisticUp.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityBoomObject.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/Dot.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitBarbarian.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitCowboy.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRanged.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRexx.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRexxDog.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitSunna.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitWoodie.h"
#include "GameMain/Scripts/Extension/EntityLoader.h"
#include "GameMain/Scripts/Level/BattlingPet.h"
#include "GameMain/Scripts/UI/UIOpenParam/UISettlementParam.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "platform/core/Log.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldText.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/framework/entity/Entity.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonEvent.h"
#include "platform/skeleton/TrackEntry.h"
#include "tests/game/battle/BattleFixture.h"

using namespace Varnel;

namespace {

enum Hero { Archer = 1, Gunslinger = 2, Axe = 3, Shield = 4, Fire = 5 };

class BattleTurns : public BattleFixture {
protected:
    // The damage-over-time badges take their icons from this atlas, which the game loads at preload.
    void SetUp() override {
        BattleFixture::SetUp();
        SpriteLoadManage::LoadAtlas("AttackDot");
        ASSERT_TRUE(RunUntil([] { return SpriteLoadManage::Atlas("AttackDot") != nullptr; }, 1.0f));
    }
    void TearDown() override {
        SpriteLoadManage::UnLoadAtlas("AttackDot");
        BattleFixture::TearDown();
    }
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
    static std::vector<std::string> Sorted(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    // Enough health to outlast a test's hits.
    void Tank(EntityUnitLogicBase* u) {
        Record(u).SetMaxHealth(1e6f);
        u->maxHealth = u->health = BIorF(1e6f);
    }
    int actions = 0;
};

TEST_F(BattleTurns, EveryUnitKindStandsIdleOnceShown) {
    std::vector<EntityUnitLogicBase*> units;
    for (int id = Archer; id <= Fire; ++id) units.push_back(ShowHero(id, -4.0f + 0.5f * id));
    units.push_back(ShowPet(units[Shield - 1], -1.0f));
    for (int id : {101, 102, 605, EntityUnitRanged::SalvoBossId}) units.push_back(ShowEnemy(id, 1.0f));
    for (EntityUnitLogicBase* u : units) {
        ASSERT_TRUE(u);
        EXPECT_EQ(Playing(u->unitSpine), "idle*") << u->TypeName();
    }
}

// Heroes and the companion move only when their side is called, enemies only when theirs is; each runs,
// arrives in its own time (the entry walk of a level and a move in battle may differ), stands idle and
// completes once.
TEST_F(BattleTurns, UnitsMoveOnlyForTheirSideAndArriveInTheirTime) {
    EntityUnitLogicBase* shield = ShowHero(Shield, -3.0f, -3.0f);
    struct Case {
        EntityUnitLogicBase* unit;
        bool isPlayer;
        float entry, inBattle;
    };
    const Case cases[] = {
        {ShowHero(Archer, -3.0f), true, 0.8f, 0.8f}, {ShowHero(Gunslinger, -3.0f), true, 0.8f, 0.8f},
        {ShowHero(Axe, -3.0f), true, 0.8f, 0.5f},    {shield, true, 0.8f, 0.8f},
        {ShowHero(Fire, -3.0f), true, 0.8f, 0.8f},   {ShowPet(shield, -3.0f), true, 0.8f, 0.5f},
        {ShowEnemy(101, 3.0f), false, 0.8f, 0.5f},   {ShowEnemy(102, 3.0f), false, 0.8f, 0.8f},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.unit);
        SCOPED_TRACE(c.unit->TypeName());
        for (bool isStartBattle : {true, false}) {
            const plat::Vector3 from = c.unit->transform()->position();
            int done = 0;
            c.unit->UnitMove({0.0f, -1.0f}, !c.isPlayer, isStartBattle, Counter(done));
            Seconds(1.0f);
            EXPECT_EQ(c.unit->transform()->position().x, from.x) << "the other side's call moves nobody";
            EXPECT_EQ(done, 0);
            const auto& body = Watch(c.unit->unitSpine);
            const std::size_t seen = body.size();
            const float time = isStartBattle ? c.entry : c.inBattle;
            c.unit->UnitMove({0.0f, -1.0f}, c.isPlayer, isStartBattle, Counter(done));
            Seconds(time - 0.05f);
            EXPECT_GT(std::abs(c.unit->transform()->position().x), 1e-3f) << "still on its way";
            EXPECT_EQ(done, 0);
            Seconds(0.1f);
            EXPECT_NEAR(c.unit->transform()->position().x, 0.0f, 1e-4f);
            EXPECT_NEAR(c.unit->transform()->position().y, -1.0f, 1e-4f);
            EXPECT_EQ(done, 1);
            EXPECT_EQ(std::vector<std::string>(body.begin() + seen, body.end()),
                      (std::vector<std::string>{"run*", "idle*"}));
            c.unit->transform()->SetPosition(from);
        }
    }
}

// Only an animation's "attack" event acts: any other event of a unit's animations does nothing.
TEST_F(BattleTurns, NoEventButAttackActs) {
    EntityUnitLogicBase* shield = ShowHero(Shield, -3.0f, -3.0f);
    std::vector<EntityUnitLogicBase*> units = {ShowHero(Archer, -3.0f),
                                               ShowHero(Gunslinger, -3.0f),
                                               ShowHero(Axe, -3.0f),
                                               shield,
                                               ShowHero(Fire, -3.0f),
                                               ShowPet(shield, -3.0f),
                                               ShowEnemy(101, 1.0f),
                                               ShowEnemy(102, 1.5f),
                                               ShowEnemy(EntityUnitRanged::SalvoBossId, 2.0f)};
    for (EntityUnitLogicBase* u : units) {
        ASSERT_TRUE(u);
        Plain(u);
    }
    for (EntityUnitLogicBase* u : units) {
        SCOPED_TRACE(u->TypeName());
        u->UpdateTargetEntity();
        plat::TrackEntry entry(u->unitSpine->skeletonData()->FindAnimation("idle"), 0, false);
        u->OnUnitEvent(entry, plat::SkeletonEvent{"footstep"});
        Seconds(1.0f);
        EXPECT_EQ(ShownCount("Varnel.EntityBallisticObject") + ShownCount("Varnel.EntityBoomObject") +
                      ShownCount("Varnel.EntityFallDown"),
                  0);
        for (EntityUnitLogicBase* other : units) EXPECT_FLOAT_EQ(Hp(other), 1e6f) << other->TypeName();
    }
    EXPECT_EQ(dynamic_cast<EntityUnitRanged*>(units.back())->currentAttackCount, 0);
}

TEST_F(BattleTurns, AMeleeEnemyStrikesTheHeroShowsATextAndRunsBack) {
    EntityUnitLogicBase* hero = ShowHero(Archer, -2.0f);
    EntityUnitLogicBase* enemy = ShowEnemy(101, -0.6f);
    ASSERT_TRUE(hero && enemy);
    EXPECT_EQ(std::string(enemy->TypeName()), "Varnel.EntityUnitMelee");
    Plain(hero);
    Plain(enemy);
    enemy->monsterNormalAtkSfx = EnumSound::Sound_Attack_MClaw;  // melee rows carry none
    const float before = Hp(hero);
    enemy->targetEntity = hero;
    const auto& body = Watch(enemy->unitSpine);
    const auto& struck = Watch(hero->unitSpine);
    const auto& effect = Watch(hero->hitSpine);
    TakeSounds();
    int texts = 0;
    int done = 0;
    enemy->PlayAttackAnim(Counter(done), 0.5f, -2.0f);
    RunUntil([&] {
        texts = std::max(texts, ShownCount("Varnel.EntityAttackText"));
        return done > 0;
    });
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(before - Hp(hero), Record(enemy).Attack()) << "the strike landed on its \"attack\" event";
    EXPECT_GE(texts, 1) << "the damage shows as a combat text";
    // It stands a body's width right of its target's edge, then steps back by the distance it was given.
    const plat::Bounds target = hero->capsule()->bounds();
    EXPECT_NEAR(enemy->transform()->position().x,
                target.center.x + target.extents.x + 2 * enemy->capsule()->bounds().extents.x + 0.5f, 1e-4f);
    EXPECT_NEAR(enemy->transform()->position().y, -2.0f, 1e-4f);
    Seconds(2.0f);
    EXPECT_EQ(body, (std::vector<std::string>{"attack", "run*", "idle*"}));
    EXPECT_EQ(struck, (std::vector<std::string>{"hit", "idle*"}));
    EXPECT_EQ(effect, (std::vector<std::string>{"effect"}));
    EXPECT_FALSE(hero->hitSpine->gameObject()->activeSelf()) << "the hit effect hides when it ends";
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Sound_Attack_MClaw", "Sound_Hit_MSword"}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ShownCount("Varnel.EntityAttackText"), 0) << "texts hide themselves";

    // A strike is a direct hit: an evading hero is missed.
    Record(hero).SetEvasion(1.0f);
    const float full = Hp(hero);
    Act("strike on an evading hero", [&](auto d) { enemy->PlayAttackAnim(d, 0.5f, -2.0f); });
    EXPECT_FLOAT_EQ(Hp(hero), full);
}

TEST_F(BattleTurns, ArcherArrowsFlyAtTheTargetAndOnlyTheLastEndsTheTurn) {
    EntityUnitLogicBase* hero = ShowHero(Archer, -2.0f);
    EntityUnitLogicBase* enemy = ShowEnemy(101, 1.5f);
    ASSERT_TRUE(hero && enemy);
    Plain(hero);
    Plain(enemy);
    Record(hero).SetPowerShotChance(0);
    Record(hero).SetRainOfArrowsChance(0);
    Record(hero).SetProjectileNumber(3);
    hero->targetEntity = enemy;
    const auto& body = Watch(hero->unitSpine);
    TakeSounds();
    const float before = Hp(enemy);
    int done = 0, arrowsSeen = 0;
    hero->PlayAttackAnim(Counter(done), 0, 0);
    RunUntil([&] {
        arrowsSeen = std::max(arrowsSeen, ShownCount("Varnel.EntityBallisticObject"));
        return done > 0;
    });
    EXPECT_EQ(done, 1);
    EXPECT_GE(arrowsSeen, 2) << "arrows 0.2 s apart are in flight together";
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(before - Hp(enemy), 3 * Record(hero).Attack()) << "three arrows of the hero's attack";
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ShownCount("Varnel.EntityBallisticObject"), 0);
    EXPECT_EQ(body, (std::vector<std::string>{"attack", "idle*"}));
    EXPECT_EQ(Sorted(TakeSounds()),
              (std::vector<std::string>{"Sound_Attack_Hero1", "Sound_Attack_Hero1", "Sound_Attack_Hero1",
                                        "Sound_Hit_Hero1", "Sound_Hit_Hero1", "Sound_Hit_Hero1"}));
}

// The archer's skills, each at its chance of 1: every number the arrows carry is the hero's attack times
// the skill's factor.
TEST_F(BattleTurns, ArcherSkillsSplitShotKeepsTheBatchOnItsTargetAndRainHitsEveryone) {
    EntityUnitLogicBase* hero = ShowHero(Archer, -2.0f);
    EntityUnitLogicBase* near = ShowEnemy(101, 0.5f);
    EntityUnitLogicBase* far = ShowEnemy(102, 2.2f, -1.0f);
    ASSERT_TRUE(hero && near && far);
    Plain(hero);
    Plain(near);
    Plain(far);
    auto& rec = Record(hero);
    const float attack = rec.Attack();
    rec.SetPowerShotChance(0);
    rec.SetRainOfArrowsChance(0);
    rec.SetSplitShot(true);
    rec.SetSplitShotDamage(0.5f);
    rec.SetProjectileNumber(2);
    hero->targetEntity = near;
    const auto& body = Watch(hero->unitSpine);
    float nearBefore = Hp(near), farBefore = Hp(far);
    Act("split shot", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_EQ(hero->targetEntity, near) << "the split shot leaves the batch's target alone";
    EXPECT_FLOAT_EQ(nearBefore - Hp(near), 2 * attack);
    EXPECT_FLOAT_EQ(farBefore - Hp(far), attack * 0.5f) << "the split arrow hit the second nearest enemy";
    EXPECT_EQ(body, (std::vector<std::string>{"attack", "idle*"}));

    rec.SetRainOfArrowsChance(1.0f);
    rec.SetRainOfArrowsDamage(1.5f);
    rec.SetPowerShotDamage(2.0f);
    rec.SetProjectileNumber(1);
    nearBefore = Hp(near), farBefore = Hp(far);
    TakeSounds();
    Act("rain of arrows", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_TRUE(hero->isRainOfArrows);
    EXPECT_FLOAT_EQ(nearBefore - Hp(near), attack * 1.5f);
    EXPECT_FLOAT_EQ(farBefore - Hp(far), attack * 1.5f)
        << "the rain falls on every enemy, and no split arrow";
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Sound_Attack_Skill106", "Sound_Attack_Hero1",
                                                      "Sound_Hit_Skill106"}));

    rec.SetRainOfArrowsChance(0);
    rec.SetPowerShotChance(1.0f);
    nearBefore = Hp(near), farBefore = Hp(far);
    Act("power shot", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_TRUE(hero->isPowerShot);
    EXPECT_FLOAT_EQ(nearBefore - Hp(near), attack * 2.0f);
    EXPECT_FLOAT_EQ(farBefore - Hp(far), attack * 2.0f * 0.5f) << "the split arrow is a power shot too";
    EXPECT_EQ(body, (std::vector<std::string>{"attack", "idle*", "skill3", "idle*", "skill2", "idle*"}));
}

TEST_F(BattleTurns, GunslingerFiresItsMagazineThrowsDynamiteAndStorms) {
    auto* hero = dynamic_cast<EntityUnitCowboy*>(ShowHero(Gunslinger, -2.0f));
    EntityUnitLogicBase* a = ShowEnemy(201, 0.8f);
    EntityUnitLogicBase* b = ShowEnemy(202, 2.0f, -1.0f);
    ASSERT_TRUE(hero && a && b);
    Plain(hero);
    Plain(a);
    Plain(b);
    auto& rec = Record(hero);
    const float attack = rec.Attack();
    rec.SetDynamiteDamagePercentage(2.0f);
    rec.SetThrowDynamiteChance(0);
    rec.SetBulletStormChance(0);
    rec.SetProjectileNumber(3);
    rec.SetOverDriveAttackAdded(0.1f);
    hero->targetEntity = a;
    const int lit = hero->LitBulletCount();
    ASSERT_EQ(lit, static_cast<int>(rec.MagazineSize()));
    const auto& body = Watch(hero->unitSpine);
    float before = Hp(a);
    // Quick hands: the last bullet is still flying when the last shot's animation is over, and the turn
    // waits for it.
    hero->SpeedUp(5.0f);
    float dealtAtTheEnd = -1;
    Act("three shots", [&](auto done) {
        hero->PlayAttackAnim(
            [&, done] {
                dealtAtTheEnd = before - Hp(a);
                done();
            },
            0, 0);
    });
    hero->SpeedUp(1.0f);
    // Overdrive: each further bullet of the attack carries 0.1 more of the attack.
    float overdriven = 0;
    for (int i = 0; i < 3; ++i) overdriven += std::ceil((0.1f * (i + 1) + 1) * attack);
    EXPECT_FLOAT_EQ(before - Hp(a), overdriven);
    EXPECT_FLOAT_EQ(dealtAtTheEnd, overdriven) << "the third bullet's hit ends the turn";
    EXPECT_EQ(hero->LitBulletCount(), lit - 3) << "every bullet fired puts one icon out";
    EXPECT_EQ(body, (std::vector<std::string>{"attack_L", "attack_R", "attack_L", "idle*"}));
    EXPECT_TRUE(hero->isLeftAttack) << "the next attack starts with the other hand";

    rec.SetOverDriveAttackAdded(0);
    rec.SetThrowDynamiteChance(1.0f);
    float landedAtTheEnd = 0;
    Act("dynamite", [&](auto done) {
        hero->PlayAttackAnim(
            [&, done] {
                for (auto& [id, bomb] : control->battlingData().bombEntityDic)
                    landedAtTheEnd = bomb->transform()->position().y;
                done();
            },
            0, 0);
    });
    ASSERT_EQ(control->battlingData().bombEntityDic.Count(), 1u) << "the dynamite waits on the ground";
    EntityBoomObject* dynamite = (*control->battlingData().bombEntityDic.begin()).second;
    EXPECT_NEAR(landedAtTheEnd, dynamite->transform()->position().y, 1e-4f)
        << "the turn goes on at the landing";
    EXPECT_NEAR(dynamite->transform()->position().x,
                (a->transform()->position().x + b->transform()->position().x) / 2, 1e-4f)
        << "it lands amid the enemies";
    EXPECT_NEAR(dynamite->transform()->position().y, hero->transform()->localPosition().y, 1e-4f);
    EXPECT_EQ(hero->LitBulletCount(), lit - 3) << "no icon goes out for the dynamite";
    const float a1 = Hp(a), b1 = Hp(b);
    const auto& struckA = Watch(a->unitSpine);
    const auto& struckB = Watch(b->unitSpine);
    const std::size_t seenA = struckA.size(), seenB = struckB.size();
    int exploded = 0;
    dynamite->PlayBoomAnim(Counter(exploded));
    RunUntil([&] { return exploded > 0; });
    EXPECT_EQ(exploded, 1);
    ASSERT_GT(struckA.size(), seenA);
    ASSERT_GT(struckB.size(), seenB);
    EXPECT_EQ(struckA[seenA], "hit") << "every enemy plays its hit";
    EXPECT_EQ(struckB[seenB], "hit");
    EXPECT_FLOAT_EQ(a1 - Hp(a), attack * 2);
    EXPECT_FLOAT_EQ(b1 - Hp(b), attack * 2) << "the blast damages every enemy";

    // A storm fires twelve plain bullets whatever the magazine holds and picks the nearest enemy anew after
    // every third shot: given the farther enemy, it hits that one three times and the nearer one nine.
    rec.SetThrowDynamiteChance(0);
    rec.SetBulletStormChance(1.0f);
    rec.SetOverDriveAttackAdded(0.1f);
    hero->targetEntity = b;
    const float a2 = Hp(a), b2 = Hp(b);
    Act(
        "bullet storm", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); }, 12.0f);
    EXPECT_FLOAT_EQ(b2 - Hp(b), 3 * attack);
    EXPECT_FLOAT_EQ(a2 - Hp(a), 9 * attack);
    EXPECT_EQ(hero->LitBulletCount(), lit - 3) << "the storm puts no icon out";

    // Reloads light the icons from the first slot up and set the shots of the next attack.
    rec.SetBulletStormChance(0);
    rec.SetOverDriveAttackAdded(0);
    rec.SetProjectileNumber(lit);
    hero->targetEntity = a;
    Act("emptying the magazine", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_EQ(hero->LitBulletCount(), 0);
    TakeSounds();
    hero->ReloadBullet(2);
    Seconds(1.5f);
    EXPECT_EQ(hero->LitBulletCount(), 2);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Sound_Reload_Hero2"}));
    hero->ReloadBullet(8);
    Seconds(1.5f);
    EXPECT_EQ(hero->LitBulletCount(), lit) << "no more than the magazine";
    EXPECT_FLOAT_EQ(rec.ProjectileNumber(), 8) << "the next attack fires what was reloaded";

    // The magazine card: two more slots in a row centred on the hero, and every attack fires the magazine.
    hero->ChangeBattlingEffectValue(Data::EnumCard::MAGAZINESIZE, 2);
    const int magazine = lit + 2;
    EXPECT_FLOAT_EQ(rec.ProjectileNumber(), magazine);
    int slots = 0;
    for (int i = 0; i < hero->bullets->childCount(); ++i) {
        plat::Transform* slot = hero->bullets->GetChild(i);
        if (!slot->gameObject()->activeSelf()) continue;
        ++slots;
        EXPECT_NEAR(slot->localPosition().x, (1 - magazine) * 0.15f * 0.5f + i * 0.15f, 1e-5f) << i;
        EXPECT_EQ(slot->localPosition().y, 0.0f) << i;
    }
    EXPECT_EQ(slots, magazine);
    const float a3 = Hp(a);
    Act(
        "a full magazine", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); }, 12.0f);
    EXPECT_FLOAT_EQ(a3 - Hp(a), magazine * attack);

    // Diagonal shots: one bullet to the nearest enemy above the target and one to the nearest below.
    EntityUnitLogicBase* c = ShowEnemy(203, 1.6f, -3.0f);
    ASSERT_TRUE(c);
    Plain(c);
    hero->ReloadBullet(lit);
    Seconds(1.5f);
    rec.SetDiagonalShot(true);
    rec.SetProjectileNumber(1);
    hero->targetEntity = a;
    const float a4 = Hp(a), b4 = Hp(b), c4 = Hp(c);
    Act("diagonal shot", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_FLOAT_EQ(a4 - Hp(a), attack);
    EXPECT_FLOAT_EQ(b4 - Hp(b), attack) << "above";
    EXPECT_FLOAT_EQ(c4 - Hp(c), attack) << "below";
    EXPECT_EQ(hero->LitBulletCount(), lit - 3) << "a shot with its diagonals puts three icons out";
}

// Swings 1 to 5 of a fresh axe hero carry the charge factors none, 1.06, 1.2, 1.3 and 1.45 to its target
// and half of that to every other enemy; the fifth strike starts a rage of RageAttackCount swings, whose
// first is RagePowerAttackAddition percent stronger, the others plain, all healing the hero by a share
// of what they dealt; then the charges begin again. A dance of axes hits every enemy with a multiple.
TEST_F(BattleTurns, AxeHeroSwingsAtEveryEnemyAndChargesIntoRage) {
    auto* hero = dynamic_cast<EntityUnitBarbarian*>(ShowHero(Axe, -2.0f));
    EntityUnitLogicBase* a = ShowEnemy(301, -0.4f);
    EntityUnitLogicBase* b = ShowEnemy(303, 1.6f, -1.2f);
    EntityUnitLogicBase* c = ShowEnemy(302, 2.4f, -2.4f);
    ASSERT_TRUE(hero && a && b && c);
    hero->InitUI();
    for (EntityUnitLogicBase* u : {static_cast<EntityUnitLogicBase*>(hero), a, b, c}) Plain(u);
    auto& rec = Record(hero);
    const float attack = rec.Attack();
    rec.SetDanceOfAxeChance(0);
    rec.SetDanceOfAxeDamage(3.0f);
    rec.SetRageAttackCount(2);
    hero->rageAttackCount = 2;
    rec.SetRageLifeSteal(0.1f);
    hero->health = BIorF(1000.0f);
    hero->SetHealthPreference();
    hero->targetEntity = a;
    const auto& body = Watch(hero->unitSpine);
    auto activeChildren = [](plat::Transform* t) {
        int n = 0;
        for (int i = 0; i < t->childCount(); ++i) n += t->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    struct Swing {
        float factor;
        const char* animation;
        bool rageAfter;
    };
    const Swing swings[] = {{1.0f, "attack", false},   {1.06f, "attack", false}, {1.2f, "attack", false},
                            {1.3f, "attack", false},   {1.45f, "attack", true},  {6.0f, "attack_2", true},
                            {1.0f, "attack_2", false}, {1.0f, "attack", false}};
    for (const Swing& s : swings) {
        SCOPED_TRACE(s.factor);
        const float ha = Hp(a), hb = Hp(b), hc = Hp(c), hh = Hp(hero);
        const bool rage = hero->isRage;
        const float ay = a->transform()->position().y;
        const std::size_t seen = body.size();
        TakeSounds();
        Act("swing", [&](auto done) { hero->PlayAttackAnim(done, 0.8f, -2.0f); });
        const float dealt = std::ceil(attack * s.factor), half = std::ceil(attack * s.factor * 0.5f);
        EXPECT_FLOAT_EQ(ha - Hp(a), dealt);
        EXPECT_FLOAT_EQ(hb - Hp(b), half) << "the other enemies take half";
        EXPECT_FLOAT_EQ(hc - Hp(c), half);
        EXPECT_FLOAT_EQ(Hp(hero) - hh,
                        rage ? 0.1f * (attack * s.factor + 2 * attack * s.factor * 0.5f) : 0.0f)
            << "a rage swing heals a tenth of what it dealt";
        EXPECT_EQ(hero->healthText->text(), IntStringUtility::BIorFToString3WithoutFloat(BIorF(Hp(hero))))
            << "the text shows the healed health";
        EXPECT_EQ(std::vector<std::string>(body.begin() + seen, body.end()),
                  (std::vector<std::string>{s.animation, "run*", "idle*"}));
        EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Sound_Hit_Hero3"}));
        EXPECT_NEAR(a->transform()->position().y, ay, 1e-4f) << "jolted and put back";
        const plat::Bounds target = a->capsule()->bounds();
        EXPECT_NEAR(hero->transform()->position().x,
                    target.center.x - target.extents.x - 2 * hero->capsule()->bounds().extents.x - 0.8f,
                    1e-4f)
            << "it strikes from its target's left and steps back";
        EXPECT_NEAR(hero->transform()->position().y, -2.0f, 1e-4f) << "back where it stood";
        EXPECT_EQ(hero->isRage, s.rageAfter);
        // While raging the axes left show above it in a centred row, and the aura plays; otherwise the bar.
        EXPECT_EQ(hero->chargeBar->gameObject()->activeSelf(), !s.rageAfter);
        EXPECT_EQ(hero->rageAxeTransform->gameObject()->activeSelf(), s.rageAfter);
        EXPECT_EQ(hero->rageSpine->gameObject()->activeSelf(), s.rageAfter);
        if (s.rageAfter) {
            const int axes = activeChildren(hero->rageAxeTransform);
            EXPECT_EQ(axes, hero->rageAttackCount);
            for (int i = 0; i < axes; ++i)
                EXPECT_NEAR(hero->rageAxeTransform->GetChild(i)->localPosition().x,
                            (1 - axes) * 0.3f * 0.5f + i * 0.3f, 1e-5f);
            EXPECT_EQ(hero->rageAxeTransform->GetChild(0)->localPosition().y, 0.0f);
        } else {
            EXPECT_EQ(activeChildren(hero->chargeBar), 5);
        }
    }
    EXPECT_EQ(hero->rageAttackCount, 2) << "the next rage is as long";

    rec.SetDanceOfAxeChance(1.0f);
    const float ha = Hp(a), hb = Hp(b), hc = Hp(c);
    TakeSounds();
    Act("dance of axes", [&](auto done) { hero->PlayAttackAnim(done, 0.8f, -2.0f); });
    EXPECT_TRUE(hero->isDanceOfAxe);
    EXPECT_FLOAT_EQ(ha - Hp(a), std::ceil(attack * 1.06f * 3.0f)) << "a multiple of the charged swing";
    EXPECT_FLOAT_EQ(hb - Hp(b), std::ceil(attack * 1.06f * 3.0f)) << "every enemy, no half";
    EXPECT_FLOAT_EQ(hc - Hp(c), std::ceil(attack * 1.06f * 3.0f));
    EXPECT_EQ(body.back(), "idle*");
    EXPECT_EQ(body[body.size() - 3], "skill_1_1");
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Sound_Attack_Skill304", "Sound_Hit_Hero3"}));
}

// The companion bites its target for the pet's attack and every other enemy for a fifth of it, leaving a
// bleeding stack on each; a call of beast multiplies the bite by 2.5, a wild roar by 2.5 more and freezes
// every enemy; the hero's shots carry the same factors.
TEST_F(BattleTurns, ShieldHeroShootsAndItsCompanionBitesWithBleedAndRoars) {
    EntityUnitLogicBase* hero = ShowHero(Shield, -2.2f);
    ASSERT_TRUE(hero);
    Record(hero).SetAttack(Record(hero).Attack() + 10);  // a card taken before the companion comes
    auto* dog = dynamic_cast<EntityUnitRexxDog*>(ShowPet(hero, -1.2f, -2.6f));
    EntityUnitLogicBase* a = ShowEnemy(401, 0.8f);
    EntityUnitLogicBase* b = ShowEnemy(403, 2.2f, -1.2f);
    ASSERT_TRUE(dog && a && b);
    auto& rec = Record(hero);
    EXPECT_FLOAT_EQ(dog->maxHealth.f, rec.MaxHealth() * 6);
    EXPECT_FLOAT_EQ(dog->health.f, rec.MaxHealth() * 6);
    EXPECT_FLOAT_EQ(dog->defense.f, 0.0f);
    EXPECT_FALSE(dog->defenseBar->gameObject()->activeSelf()) << "no defence to show";
    EXPECT_EQ(dog->healthText->text(),
              IntStringUtility::BIorFToString3WithoutFloat(BIorF(rec.MaxHealth() * 6)));
    EXPECT_FLOAT_EQ(dog->attackDistance, 200.0f) << "the controller never walks it to a target";
    ASSERT_TRUE(dog->GetPetData());
    EXPECT_FLOAT_EQ(dog->GetPetData()->MaxHealth(), rec.MaxHealth() * 6);
    EXPECT_FLOAT_EQ(dog->GetPetData()->Attack(), rec.Attack());
    EXPECT_FLOAT_EQ(dog->GetPetData()->Defense(), 0.0f);
    EXPECT_EQ(dog->GetPetOwner(), hero);
    const float attack = rec.Attack();
    for (EntityUnitLogicBase* u : {hero, a, b}) Plain(u);
    rec.SetCallOfBeastChance(1.0f);
    rec.SetWildRoarChance(0);
    control->battlingData().turnCount = 5;
    dog->targetEntity = a;
    const auto& body = Watch(dog->unitSpine);
    const auto& call = Watch(dog->callOfBeastSpine);
    const auto& bittenA = Watch(a->unitSpine);
    const auto& bittenB = Watch(b->unitSpine);
    const auto& effectA = Watch(a->hitSpine);
    const auto& effectB = Watch(b->hitSpine);
    TakeSounds();
    float ha = Hp(a), hb = Hp(b);
    plat::Vector3 at;
    Act("call of beast and bite", [&](auto done) {
        dog->PlayAttackAnim(done, 0, -2.6f);
        RunUntil([&] { return Hp(a) < ha; }, 4.0f);
        at = dog->transform()->position();
    });
    EXPECT_TRUE(dog->isCallOfBeast);
    EXPECT_FLOAT_EQ(rec.CallOfBeastDamageAddition(), 1.5f);
    EXPECT_EQ(control->battlingData().turnCount, 0) << "the call's turns count from now";
    EXPECT_FLOAT_EQ(ha - Hp(a), attack * 2.5f);
    EXPECT_FLOAT_EQ(hb - Hp(b), std::ceil(attack * 0.2f)) << "the others, a fifth without the call";
    // It bites from 1.3 of its own width short of the target's far edge, then runs back home.
    const plat::Bounds target = a->capsule()->bounds();
    EXPECT_NEAR(at.x, target.center.x + target.extents.x - 2 * 1.3f * dog->capsule()->bounds().extents.x,
                1e-4f);
    EXPECT_NEAR(at.y, a->transform()->position().y, 1e-4f);
    EXPECT_NEAR(dog->transform()->position().x, -1.2f, 1e-4f);
    EXPECT_NEAR(dog->transform()->position().y, -2.6f, 1e-4f);
    EXPECT_EQ(body, (std::vector<std::string>{"skill2", "run*", "attack", "run*", "idle*"}));
    EXPECT_EQ(call, (std::vector<std::string>{"effect"}));
    EXPECT_FALSE(dog->callOfBeastSpine->gameObject()->activeSelf());
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Sound_Attack_Skill405", "Sound_Attack_Pet4"}));
    for (const auto* played : {&bittenA, &bittenB})
        EXPECT_EQ(*played, (std::vector<std::string>{"hit", "idle*"}));
    for (const auto* played : {&effectA, &effectB}) EXPECT_EQ(*played, (std::vector<std::string>{"effect"}));
    ASSERT_TRUE(a->dotInfo && b->dotInfo);
    for (EntityUnitLogicBase* e : {a, b}) {
        EXPECT_EQ(e->dotInfo->dotCount, 1) << "every enemy bleeds";
        EXPECT_FLOAT_EQ(e->dotInfo->damage.f, attack * 0.2f);
        EXPECT_EQ(e->dotInfo->sourceEntity, dog);
        EXPECT_TRUE(e->dot->gameObject()->activeSelf());
        EXPECT_EQ(e->dotNumText->text(), "1");
        ASSERT_TRUE(e->dotIcon->sprite);
        EXPECT_EQ(e->dotIcon->sprite->name, "ui_dot_kuangquanbing");
    }

    // The call still holds; a wild roar at the bite multiplies once more and freezes every enemy. A bleed
    // addition raises the stacks' damage.
    rec.SetCallOfBeastChance(0);
    rec.SetWildRoarChance(1.0f);
    rec.SetBearBleedAddition(0.5f);
    control->battlingData().turnCount = 5;
    ha = Hp(a), hb = Hp(b);
    const std::size_t seen = body.size();
    Act("wild roar", [&](auto done) { dog->PlayAttackAnim(done, 0, -2.6f); });
    EXPECT_TRUE(dog->isWildRoar);
    EXPECT_FLOAT_EQ(rec.WildRoarDamageAddition(), 2.5f);
    EXPECT_EQ(control->battlingData().turnCount, 0);
    EXPECT_FLOAT_EQ(ha - Hp(a), std::ceil(attack * 2.5f * 2.5f));
    EXPECT_FLOAT_EQ(hb - Hp(b), std::ceil(attack * 0.2f));
    EXPECT_EQ(std::vector<std::string>(body.begin() + seen, body.end()),
              (std::vector<std::string>{"run*", "skill3", "run*", "idle*"}));
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Sound_Attack_Skill406"}));
    for (EntityUnitLogicBase* e : {a, b}) {
        EXPECT_EQ(e->dotInfo->dotCount, 2);
        EXPECT_FLOAT_EQ(e->dotInfo->damage.f, attack * 0.2f * 2 * 1.5f);
        EXPECT_TRUE(e->isFrozen);
        EXPECT_EQ(e->unitSpine->timeScale(), 0.0f) << "frozen";
    }

    // The hero's shot: the attack times the call's 2.5 and the roar's 2.5.
    hero->targetEntity = a;
    const auto& shooter = Watch(hero->unitSpine);
    ha = Hp(a);
    TakeSounds();
    Act("shot", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_FLOAT_EQ(ha - Hp(a), std::ceil(attack * 2.5f * 2.5f));
    EXPECT_EQ(shooter, (std::vector<std::string>{"attack_L", "idle*"}));
    EXPECT_EQ(TakeSounds(),
              (std::vector<std::string>{"Sound_Attack_Hero4", "Sound_Attack_Hero4", "Sound_Hit_Hero4"}));
    auto* rexx = dynamic_cast<EntityUnitRexx*>(hero);
    const auto& shield = Watch(rexx->shieldSpine);
    rexx->PlayShiedAnim();
    Frames(2);
    EXPECT_TRUE(hero->IsShieldShowing());
    EXPECT_EQ(shield, (std::vector<std::string>{"effect*"}));
    rexx->StopShieldAnim();
    EXPECT_FALSE(hero->IsShieldShowing());
    // The companion's own shield, which the damage pipeline raises and spends.
    const auto& guard = Watch(dog->shieldSpine);
    dog->PlayShiedAnim();
    Frames(2);
    EXPECT_TRUE(dog->IsShieldShowing());
    EXPECT_EQ(guard, (std::vector<std::string>{"effect*"}));
    dog->StopShieldAnim();
    EXPECT_FALSE(dog->IsShieldShowing());
    // With its hero down the companion fights on for nobody: its kills reach no owner.
    control->battlingData().playerUnitsDic.Remove(hero->Id());
    EXPECT_EQ(dog->GetPetOwner(), nullptr);
}

// The shield hero's shot with each of its companion's additions on or off: the attack alone, times 2.5
// for the call (1 + 1.5), times 2.5 for the roar, and both together.
TEST_F(BattleTurns, ShieldHeroShotTakesTheCallAndTheRoarEachOnlyWhenOn) {
    EntityUnitLogicBase* hero = ShowHero(Shield, -2.2f);
    EntityUnitLogicBase* a = ShowEnemy(401, 0.8f);
    ASSERT_TRUE(hero && a);
    for (EntityUnitLogicBase* u : {hero, a}) Plain(u);
    auto& rec = Record(hero);
    const float attack = rec.Attack();
    ASSERT_GT(attack, 0.0f);
    struct Case {
        float call, roar, factor;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{1.5f, 0, 2.5f}, Case{0, 2.5f, 2.5f}, Case{1.5f, 2.5f, 6.25f}}) {
        rec.SetCallOfBeastDamageAddition(c.call);
        rec.SetWildRoarDamageAddition(c.roar);
        hero->targetEntity = a;
        const float before = Hp(a);
        Act("shot", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
        EXPECT_FLOAT_EQ(before - Hp(a), std::ceil(attack * c.factor))
            << "call " << c.call << ", roar " << c.roar;
    }
}

// The fire hero's four actions with every chance at 0 or 1: a fireball whose blast gives the enemy nearest
// the hero the full blow and every other unit in the circle 40 % of it, each with a burning stack; a
// shield turn; a blade on the enemy with the most health; a wave through every enemy. Nothing it throws
// hurts its own side or itself.
TEST_F(BattleTurns, FireHeroFireballsBurnTheBlastShieldAbsorbsBladeFallsAndWaveBurns) {
    EntityUnitLogicBase* hero = ShowHero(Fire, -2.2f);
    EntityUnitLogicBase* a = ShowEnemy(501, 0.8f, -2.0f);
    EntityUnitLogicBase* b = ShowEnemy(502, 1.3f, -2.3f);
    EntityUnitLogicBase* friendly = ShowHero(Archer, 1.1f, -2.1f);  // stands in the blast
    ASSERT_TRUE(hero && a && b && friendly);
    for (EntityUnitLogicBase* u : {hero, a, b, friendly}) Plain(u);
    auto* fire = dynamic_cast<EntityUnitSunna*>(hero);
    auto& rec = Record(hero);
    const float attack = rec.Attack();
    rec.SetFireBladeDamagePercentage(2.0f);
    rec.SetFireWaveDamagePercentage(1.5f);
    rec.SetFireShiedAppearChance(0);
    rec.SetFireBladeAppearChance(0);
    rec.SetFireWaveAppearChance(0);
    rec.SetSpellMasteryChance(0);
    rec.SetSunnaSplashRadius(2.0f);
    hero->targetEntity = b;  // the blast's full blow goes to the enemy nearest the hero all the same
    const auto& body = Watch(hero->unitSpine);
    TakeSounds();
    float ha = Hp(a), hb = Hp(b);
    Act("fireball", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_FLOAT_EQ(ha - Hp(a), attack) << "the nearest enemy takes the full blow";
    EXPECT_FLOAT_EQ(hb - Hp(b), std::ceil(attack * 0.4f)) << "the blast reaches the second enemy";
    for (EntityUnitLogicBase* e : {a, b}) {
        EXPECT_EQ(e->dotInfo->dotCount, 1) << "each enemy in the blast burns once";
        EXPECT_FLOAT_EQ(e->dotInfo->damage.f, attack * 0.2f);
        EXPECT_EQ(e->dotInfo->sourceEntity, hero);
        ASSERT_TRUE(e->dotIcon->sprite);
        EXPECT_EQ(e->dotIcon->sprite->name, "ui_dot_ranshao");
    }
    EXPECT_FLOAT_EQ(Hp(friendly), 1e6f) << "the blast never hurts the thrower's side";
    EXPECT_EQ(friendly->dotInfo->dotCount, 0);
    EXPECT_FLOAT_EQ(hero->health.f, hero->maxHealth.f) << "the blast never hurts its thrower";
    EXPECT_EQ(body, (std::vector<std::string>{"attack", "idle*"}));
    EXPECT_EQ(Sorted(TakeSounds()),
              (std::vector<std::string>{"Sound_Attack_Hero5", "Sound_Attack_Hero5", "Sound_Hit_Hero5"}));

    // Spell mastery strengthens the fireball.
    rec.SetSpellMasteryChance(1.0f);
    rec.SetSpellMasteryDamageAddition(0.5f);
    ha = Hp(a);
    Act("fireball with spell mastery", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_FLOAT_EQ(ha - Hp(a), attack * 1.5f);
    rec.SetSpellMasteryChance(0);

    // A shield turn: no damage, two charges, the shield playing; the body stays on its last frame.
    rec.SetFireShiedAppearChance(1.0f);
    TakeSounds();
    ha = Hp(a), hb = Hp(b);
    const std::size_t seen = body.size();
    const auto& shield = Watch(fire->fireShiedSpine);
    Act("fire shield", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_EQ(hero->dodgeCount, 2);
    EXPECT_TRUE(fire->fireShiedSpine->gameObject()->activeSelf());
    EXPECT_EQ(shield, (std::vector<std::string>{"paopao*"}));
    EXPECT_EQ(std::vector<std::string>(body.begin() + seen, body.end()),
              (std::vector<std::string>{"skill2"}));
    EXPECT_FLOAT_EQ(Hp(a), ha);
    EXPECT_FLOAT_EQ(Hp(b), hb);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Sound_Attack_Skill505"}));

    // The blade falls on the enemy with the most health, whoever the target was.
    rec.SetFireShiedAppearChance(0);
    rec.SetFireBladeAppearChance(1.0f);
    b->health = BIorF(2e6f);
    b->maxHealth = BIorF(2e6f);
    hero->targetEntity = a;
    ha = Hp(a), hb = Hp(b);
    Act("fire blade", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_EQ(hero->targetEntity, b) << "the blade leaves the target on the enemy it struck";
    EXPECT_FLOAT_EQ(hb - Hp(b), attack * 2.0f);
    EXPECT_FLOAT_EQ(Hp(a), ha);
    EXPECT_EQ(body[body.size() - 2], "skill1");
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Sound_Attack_Skill504", "Sound_Hit_Skill504",
                                                      "Sound_Attack_Skill504"}));

    // The wave: a blade rolled with it gives way; every enemy it touches takes the attack times the wave's
    // share (the share of the hero-side unit nearest to it: the hero alone here), the hero none, its
    // shield charges kept.
    control->HideEntity(friendly->Id());
    rec.SetFireWaveAppearChance(1.0f);
    ha = Hp(a), hb = Hp(b);
    ASSERT_EQ(hero->dodgeCount, 2);
    Act("fire wave", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_FLOAT_EQ(ha - Hp(a), attack * 1.5f);
    EXPECT_FLOAT_EQ(hb - Hp(b), attack * 1.5f) << "the wave touches every enemy";
    EXPECT_EQ(body[body.size() - 2], "skill3");
    EXPECT_FLOAT_EQ(hero->health.f, hero->maxHealth.f) << "the hero's own wave never hits it";
    EXPECT_EQ(hero->attackedCountEachWave, 0);
    EXPECT_EQ(hero->dodgeCount, 2);
    EXPECT_FALSE(fire->fireWave->gameObject()->activeSelf()) << "the wave is gone once it has swept";
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"Sound_Attack_Skill504", "Sound_Attack_Skill506",
                                                      "Sound_Attack_Skill504"}));
    ha = Hp(a), hb = Hp(b);
    Act("a second fire wave", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_FLOAT_EQ(ha - Hp(a), attack * 1.5f) << "each wave sweeps from the hero again";
    EXPECT_FLOAT_EQ(hb - Hp(b), attack * 1.5f);
    // A unit of its own side standing in the wave's path is passed through as well.
    EntityUnitLogicBase* ahead = ShowHero(Archer, 0.2f, -2.1f);
    ASSERT_TRUE(ahead);
    Plain(ahead);
    Act("fire wave past a unit of its side", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_FLOAT_EQ(Hp(ahead), 1e6f);
    EXPECT_EQ(ahead->attackedCountEachWave, 0) << "not even a hit for nothing";

    // The volatile shield's blast as its last charge goes: the attack and the shield's addition on every
    // enemy, each starting from what the one before took; on a lone boss, with the boss factor.
    rec.SetFireShiedDamagePercentage(0.5f);
    rec.SetAttackForBossAddition(1.0f);
    ha = Hp(a), hb = Hp(b);
    fire->ComputeVolatileFireShieldDamage();
    EXPECT_FLOAT_EQ(ha - Hp(a), attack * 1.5f);
    EXPECT_FLOAT_EQ(hb - Hp(b), attack * 1.5f);
    control->battlingData().enemyUnitsDic.Clear();
    EntityUnitLogicBase* boss = ShowEnemy(503, 1.0f);
    ASSERT_TRUE(boss);
    Plain(boss);
    hero->targetEntity = boss;
    fire->ComputeVolatileFireShieldDamage();
    EXPECT_FLOAT_EQ(1e6f - Hp(boss), attack * 1.5f * 2.0f);
    // Its last charge spent, the shield bursts and is gone.
    const auto& burst = Watch(fire->fireShiedSpine);
    const std::size_t before = burst.size();
    fire->PlayFireShieldBoom();
    Seconds(2.0f);
    EXPECT_EQ(std::vector<std::string>(burst.begin() + before, burst.end()),
              (std::vector<std::string>{"boom"}));
    EXPECT_FALSE(fire->fireShiedSpine->gameObject()->activeSelf());
}

// The fire hero's shield turn ends with its animation, not when the watchdog gives up on it.
TEST_F(BattleTurns, FireHeroShieldTurnEndsWithItsAnimation) {
    EntityUnitLogicBase* hero = ShowHero(Fire, -2.2f);
    EntityUnitLogicBase* a = ShowEnemy(501, 0.8f, -2.0f);
    ASSERT_TRUE(hero && a);
    for (EntityUnitLogicBase* u : {hero, a}) Plain(u);
    Record(hero).SetFireShiedAppearChance(1.0f);
    hero->targetEntity = a;
    int done = 0, frames = 0;
    hero->PlayAttackAnim(Counter(done), 0, 0);
    while (done == 0 && frames < 8 * 60) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(done, 1);
    EXPECT_LT(frames / 60.0f, LevelControl::StallTimeout) << "ended by the watchdog";
    EXPECT_EQ(hero->dodgeCount, 2);
}

// The volatile shield's burst is a hit, not damage over time: an enemy that evades it takes nothing, among
// others or alone.
TEST_F(BattleTurns, FireHeroVolatileShieldBurstCanBeEvaded) {
    EntityUnitLogicBase* hero = ShowHero(Fire, -2.2f);
    EntityUnitLogicBase* a = ShowEnemy(501, 0.8f, -2.0f);
    EntityUnitLogicBase* b = ShowEnemy(502, 1.3f, -2.3f);
    ASSERT_TRUE(hero && a && b);
    for (EntityUnitLogicBase* u : {hero, a, b}) Plain(u);
    auto* fire = dynamic_cast<EntityUnitSunna*>(hero);
    auto& rec = Record(hero);
    const float attack = rec.Attack();
    rec.SetFireShiedDamagePercentage(0.5f);
    Record(b).SetEvasion(1.0f);
    float ha = Hp(a), hb = Hp(b);
    fire->ComputeVolatileFireShieldDamage();
    EXPECT_FLOAT_EQ(ha - Hp(a), attack * 1.5f);
    EXPECT_FLOAT_EQ(hb - Hp(b), 0.0f) << "evaded";
    control->battlingData().enemyUnitsDic.Remove(b->Id());
    control->HideEntity(b->Id());
    Record(a).SetEvasion(1.0f);
    hero->targetEntity = a;
    ha = Hp(a);
    fire->ComputeVolatileFireShieldDamage();
    EXPECT_FLOAT_EQ(ha - Hp(a), 0.0f) << "evaded alone";
}

TEST_F(BattleTurns, RangedEnemiesShootStraightUpAndThrowBombs) {
    EntityUnitLogicBase* hero = ShowHero(Shield, -2.2f);
    EntityUnitLogicBase* pet = ShowPet(hero, -0.2f, -2.6f);  // nearer to every shooter than the hero
    ASSERT_TRUE(hero && pet);
    Plain(hero);
    Plain(pet);
    // Each kind fires its own shot at its target and nobody else; 304 shoots upward as 302 does.
    struct Case {
        int monster, unitId;
        const char* shot;
        std::vector<std::string> sounds;
    } cases[] = {
        {102, 102, "Varnel.EntityBallisticObject", {"Sound_Attack_MClaw", "Sound_Hit_MClaw"}},
        {302, 302, "Varnel.EntityBallisticUp", {"Sound_Attack_MRifle"}},
        {302, 304, "Varnel.EntityBallisticUp", {"Sound_Attack_MRifle"}},
        {605, 605, "Varnel.EntityBoomObject", {"Sound_Attack_MInjector", "Sound_Hit_MInjector"}},
    };
    float x = 1.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitId);
        EntityUnitLogicBase* e = ShowEnemy(c.monster, x += 0.5f, -2.0f);
        ASSERT_TRUE(e);
        e->unitId = c.unitId;
        e->targetEntity = hero;
        const auto& body = Watch(e->unitSpine);
        const float before = Hp(hero), petBefore = Hp(pet);
        TakeSounds();
        const int already = ShownCount(c.shot);
        int shots = 0;
        Act(e->TypeName(), [&](auto done) {
            e->PlayAttackAnim(done, 0, 0);
            RunUntil([&] { return (shots = ShownCount(c.shot) - already) > 0; }, 3.0f);
        });
        EXPECT_EQ(shots, 1);
        EXPECT_FLOAT_EQ(before - Hp(hero), Record(e).Attack());
        EXPECT_FLOAT_EQ(Hp(pet), petBefore) << "only the target is hit";
        EXPECT_EQ(body, (std::vector<std::string>{"attack", "idle*"}));
        EXPECT_EQ(TakeSounds(), c.sounds);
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
    boss->SpeedUp(5.0f);  // the fifth batch's shot is still flying when the attack is over
    boss->targetEntity = hero;
    for (int attack = 1; attack <= 2; ++attack) {
        SCOPED_TRACE(attack);
        hero->attackedCountEachWave = 0;
        const float before = Hp(hero);
        int hitsAtTheEnd = -1;
        Act("salvo", [&](auto done) {
            boss->PlayAttackAnim(
                [&, done] {
                    hitsAtTheEnd = hero->attackedCountEachWave;
                    done();
                },
                0, 0);
        });
        EXPECT_EQ(hitsAtTheEnd, EntityUnitRanged::Enemy10BossBallisticCount)
            << "the turn ends at the hit of the fifth batch's shot";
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
    // A bomber or an upward shooter with nobody to aim at throws 20 ahead of itself.
    control->battlingData().playerUnitsDic.Clear();
    for (int id : {605, 302}) {
        EntityUnitLogicBase* thrower = ShowEnemy(id, 2.0f, -1.5f);
        ASSERT_TRUE(thrower);
        thrower->targetEntity = nullptr;
        plat::Vector2 aim{0, 0};
        Act("thrower without target", [&](auto done) {
            thrower->PlayAttackAnim(done, 0, 0);
            RunUntil(
                [&] {
                    for (auto& [eid, entity] : control->entityLoader()->GetAllEntities()) {
                        if (auto* bomb = dynamic_cast<EntityBoomObject*>(entity->Logic());
                            bomb && bomb->EntityDataBoomUnit)
                            aim = bomb->EntityDataBoomUnit->TargetPos;
                        if (auto* up = dynamic_cast<EntityBallisticUp*>(entity->Logic());
                            up && up->entityDataBallisticUp)
                            aim = up->entityDataBallisticUp->TargetPos;
                    }
                    return aim.x != 0;
                },
                2.0f);
        });
        EXPECT_NEAR(aim.x, 2.0f - 20.0f, 1e-4f) << id;
        EXPECT_NEAR(aim.y, -1.5f, 1e-4f) << id;
        control->HideEntity(thrower->Id());
    }
    // A striker whose target is gone swings at the air and steps back from where it stands.
    EntityUnitLogicBase* melee = ShowEnemy(101, 1.0f);
    ASSERT_TRUE(melee);
    melee->targetEntity = nullptr;
    Act("melee strike without target", [&](auto done) { melee->PlayAttackAnim(done, 0.5f, -2.0f); });
    EXPECT_NEAR(melee->transform()->position().x, 1.5f, 1e-4f);
    auto* shield = ShowHero(Shield, -3.0f, -3.5f);
    ASSERT_TRUE(shield);
    auto* dog = dynamic_cast<EntityUnitRexxDog*>(ShowPet(shield, -2.0f, -3.5f));
    ASSERT_TRUE(dog);
    Record(shield).SetCallOfBeastChance(0);
    Record(shield).SetWildRoarChance(0);
    dog->targetEntity = nullptr;
    Act("bite without target", [&](auto done) { dog->PlayAttackAnim(done, 0, -3.5f); });
    EXPECT_NEAR(dog->transform()->position().x, -2.0f, 1e-4f) << "back home";
    auto* axe = dynamic_cast<EntityUnitBarbarian*>(ShowHero(Axe, -1.0f, -2.5f));
    ASSERT_TRUE(axe);
    axe->InitUI();
    Record(axe).SetDanceOfAxeChance(0);
    axe->targetEntity = nullptr;
    const float others = Hp(melee);
    Act("axe swing without target", [&](auto done) { axe->PlayAttackAnim(done, 0.5f, -2.5f); });
    EXPECT_LT(Hp(melee), others) << "every enemy still takes its half";
}

}  // namespace

namespace {

class BrokenAnimations : public BattleFixture {};

// An attack animation that never raises its "attack" event must not leave the turn waiting: the action
// ends when the animation does, for every unit whose shot would have carried the completion.
TEST_F(BrokenAnimations, AnAttackWithoutItsEventEndsWhenItsAnimationEnds) {
    EntityUnitLogicBase* hero = ShowHero(4, -2.0f);
    EntityUnitLogicBase* shooter = ShowEnemy(102, 1.5f);
    ASSERT_TRUE(hero && shooter);
    Record(hero).SetCallOfBeastDamageAddition(0);
    struct Case {
        EntityUnitLogicBase* unit;
        EntityUnitLogicBase* target;
        const char* animation;
    };
    EntityUnitLogicBase* archer = ShowHero(1, -2.5f, -3.0f);
    EntityUnitLogicBase* fire = ShowHero(5, -3.0f, -1.0f);
    ASSERT_TRUE(archer && fire);
    Record(archer).SetPowerShotChance(0);
    Record(archer).SetRainOfArrowsChance(0);
    Record(fire).SetFireShiedAppearChance(0);
    Record(fire).SetFireBladeAppearChance(0);
    Record(fire).SetFireWaveAppearChance(0);
    for (const Case& c : {Case{shooter, hero, "attack"}, Case{archer, shooter, "attack"},
                          Case{hero, shooter, "attack_L"}, Case{fire, shooter, "attack"}}) {
        SCOPED_TRACE(c.unit->TypeName());
        c.unit->unitSpine->SetSkeletonData(plat::SkeletonData::Parse(
            fmt::format(
                R"({{"animations": [{{"name": "idle", "duration": 1}}, {{"name": "{}", "duration": 0.4}}]}})",
                c.animation),
            "no-event"));
        c.unit->targetEntity = c.target;
        const float before = c.target->health.f;
        int done = 0;
        c.unit->PlayAttackAnim([&done] { ++done; }, 0, 0);
        EXPECT_TRUE(RunUntil([&] { return done > 0; }, 1.0f))
            << "ended with its animation, not by the time-out";
        Seconds(2.0f);
        EXPECT_EQ(done, 1);
        EXPECT_FLOAT_EQ(c.target->health.f, before) << "no shot was fired";
    }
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

namespace {

// Every combat text shown while it looks, by entity, with its kind.
struct TextWatch {
    LevelControl* control;
    std::map<int, EnumAttackTextType> seen;
    void Look() {
        for (auto& [id, entity] : control->entityLoader()->GetAllEntities())
            if (auto* t = entity ? dynamic_cast<EntityAttackText*>(entity->Logic()) : nullptr)
                seen.emplace(id, t->attackType);
    }
    long Count(EnumAttackTextType kind) const {
        return std::count_if(seen.begin(), seen.end(), [kind](const auto& t) { return t.second == kind; });
    }
};

// The turn engine on its own (BeginBattle with two heroes and two enemies already standing): the player
// side acts from the last unit shown to the first, then the enemy side from the first shown on; a frozen
// enemy ends its side; each enemy side counts turns, the wild roar (its addition and its freeze) ends at
// turn 2 and the call of beast at turn 3; the gunslinger in front reloads at each enemy side's end, never
// more than its magazine.
TEST_F(BattleTurns, TheTurnEngineEndsTheRoarAtTurnTwoTheCallAtTurnThreeAndReloadsAfterEachEnemySide) {
    auto* gunslinger = dynamic_cast<EntityUnitCowboy*>(ShowHero(Gunslinger, -2.6f));
    EntityUnitLogicBase* archer = ShowHero(Archer, -2.0f, -3.0f);
    EntityUnitLogicBase* a = ShowEnemy(101, 1.0f);
    EntityUnitLogicBase* b = ShowEnemy(102, 2.4f, -1.0f);
    ASSERT_TRUE(gunslinger && archer && a && b);
    ASSERT_EQ(control->FirstPlayerUnit(), gunslinger);
    const std::map<EntityUnitLogicBase*, std::string> names = {
        {gunslinger, "gunslinger"}, {archer, "archer"}, {a, "a"}, {b, "b"}};
    std::vector<std::string> acted;  // who starts an action, in order (a unit's action once)
    for (auto& [unit, name] : names) {
        Plain(unit);
        Tank(unit);
        unit->attackTwiceChance = 0;
        unit->unitSpine->state().Start.Bind(&acted, [&acted, name = name](plat::TrackEntry& e) {
            if (e.name() == "hit" || e.name() == "idle") return;
            if (acted.empty() || acted.back() != name) acted.push_back(name);
        });
    }
    auto& rec = Record(gunslinger);
    rec.SetThrowDynamiteChance(0);
    rec.SetBulletStormChance(0);
    rec.SetDiagonalShot(false);
    const float magazine = rec.MagazineSize();
    ASSERT_GE(magazine, 3.0f);
    rec.SetReloadBulletNum(2);
    Record(archer).SetPowerShotChance(0);
    Record(archer).SetRainOfArrowsChance(0);
    for (BattlingUnit* r : {&rec, &Record(archer)}) {
        r->SetWildRoarDamageAddition(2.5f);
        r->SetCallOfBeastDamageAddition(1.5f);
    }
    a->isFrozen = b->isFrozen = true;
    control->battlingData().turnCount = 0;
    // What a side lost on the enemy's side leaves behind (a revive begins the battle again from it).
    control->battlingData().isPlayerTurn = false;
    control->battlingData().isAllTurnOver = true;
    control->battlingData().currentPlayerUnitIndex = 1;
    control->battlingData().currentEnemyUnitIndex = 1;

    struct Side {
        bool player;
        int turns;
        float roar, call, archerRoar, archerCall;
        bool frozenA, frozenB;
        float shots;
        std::vector<std::string> acted;
    };
    std::vector<Side> sides;
    TextWatch texts{control, {}};
    control->BeginBattle();
    bool playerSide = control->battlingData().isPlayerTurn;
    ASSERT_TRUE(playerSide) << "the player side begins";
    std::size_t actedBefore = 0;
    float callAtTurnThree = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            texts.Look();
            if (control->battlingData().turnCount == 3 && callAtTurnThree < 0)
                callAtTurnThree = rec.CallOfBeastDamageAddition();
            const LevelBattlingData& d = control->battlingData();
            if (d.isPlayerTurn != playerSide) {
                sides.push_back({playerSide, d.turnCount, rec.WildRoarDamageAddition(),
                                 rec.CallOfBeastDamageAddition(), Record(archer).WildRoarDamageAddition(),
                                 Record(archer).CallOfBeastDamageAddition(), a->isFrozen, b->isFrozen,
                                 rec.ProjectileNumber(),
                                 std::vector<std::string>(acted.begin() + actedBefore, acted.end())});
                actedBefore = acted.size();
                playerSide = d.isPlayerTurn;
                // After the second enemy side the reload asks for more than the magazine holds.
                if (sides.size() == 3) rec.SetReloadBulletNum(magazine + 4);
            }
            return sides.size() >= 6;
        },
        90.0f))
        << sides.size() << " sides";
    EXPECT_FALSE(control->battlingData().isAllTurnOver);
    RunUntil(
        [&] {
            texts.Look();
            return false;
        },
        0.3f);  // the last text takes a few frames to show
    EXPECT_EQ(texts.Count(EnumAttackTextType::Reload), 3) << "one reload text an enemy side";

    const std::vector<std::string> heroes = {"archer", "gunslinger"};
    // side 1: both heroes, the last shown first; nothing counts turns.
    EXPECT_TRUE(sides[0].player);
    EXPECT_EQ(sides[0].acted, heroes);
    EXPECT_EQ(sides[0].turns, 0);
    // side 2: a is frozen: the side ends at once, one turn counted; the roar holds.
    EXPECT_FALSE(sides[1].player);
    EXPECT_TRUE(sides[1].acted.empty());
    EXPECT_EQ(sides[1].turns, 1);
    EXPECT_FLOAT_EQ(sides[1].roar, 2.5f);
    EXPECT_TRUE(sides[1].frozenA && sides[1].frozenB);
    EXPECT_FLOAT_EQ(sides[1].call, 1.5f);
    EXPECT_FLOAT_EQ(sides[1].shots, 2.0f) << "reloaded at the enemy side's end";
    EXPECT_EQ(sides[2].acted, heroes);
    // side 4: turn 2: the roar ends for every hero and both enemies thaw; the call holds.
    EXPECT_TRUE(sides[3].acted.empty());
    EXPECT_EQ(sides[3].turns, 2);
    EXPECT_FLOAT_EQ(sides[3].roar, 0.0f);
    EXPECT_FLOAT_EQ(sides[3].archerRoar, 0.0f);
    EXPECT_FALSE(sides[3].frozenA);
    EXPECT_FALSE(sides[3].frozenB);
    EXPECT_FLOAT_EQ(sides[3].call, 1.5f);
    EXPECT_FLOAT_EQ(sides[3].archerCall, 1.5f);
    EXPECT_FLOAT_EQ(sides[3].shots, magazine) << "a reload never passes the magazine";
    for (EntityUnitLogicBase* e : {a, b}) EXPECT_FLOAT_EQ(e->unitSpine->timeScale(), 1.0f) << "thawed";
    EXPECT_EQ(sides[4].acted, heroes);
    // side 6: both enemies act, in the order they were shown: turns 3 and 4; the call ended at turn 3.
    EXPECT_FALSE(sides[5].player);
    EXPECT_EQ(sides[5].acted, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(sides[5].turns, 4);
    EXPECT_FLOAT_EQ(sides[5].call, 0.0f);
    EXPECT_FLOAT_EQ(callAtTurnThree, 0.0f) << "the call ends at turn 3, not later";
    EXPECT_FLOAT_EQ(sides[5].archerCall, 0.0f);
    EXPECT_FLOAT_EQ(sides[5].roar, 0.0f);
    for (auto& [unit, name] : names) unit->unitSpine->state().Start.Unbind(&acted);
}

// The enemy side begins with the bleeds (when the hero in front is no gunslinger): every stack-holder takes
// its tick, which never misses, before anyone acts. Melee enemies in reach then strike in the order they were
// shown and step back in a row: the first by its reach and one stand-back per melee enemy after it, the last
// by its reach alone.
TEST_F(BattleTurns, TheEnemySideBeginsWithTheBleedsThenMeleeEnemiesStrikeAndStandBackInARow) {
    EntityUnitLogicBase* hero = ShowHero(Archer, -2.0f);
    EntityUnitLogicBase* a = ShowEnemy(101, -1.7f);
    EntityUnitLogicBase* b = ShowEnemy(101, -1.5f, -2.4f);
    EntityUnitLogicBase* c = ShowEnemy(101, 6.0f, -2.0f);  // far off: it only walks
    ASSERT_TRUE(hero && a && b && c);
    for (EntityUnitLogicBase* u : {hero, a, b, c}) {
        Plain(u);
        u->attackTwiceChance = 0;
    }
    for (EntityUnitLogicBase* e : {a, b}) e->isMelee = true;  // as the level's set-up marks its melee rows
    c->dotInfo = std::make_shared<Dot>();                     // no stacks: no tick
    c->dotInfo->damage = BIorF(10.0f);
    c->dotInfo->sourceEntity = hero;
    const float hc = Hp(c);
    Record(hero).SetPowerShotChance(0);
    Record(hero).SetRainOfArrowsChance(0);
    Record(a).SetEvasion(1.0f);  // misses every hit but its bleed
    a->dotInfo = std::make_shared<Dot>();
    a->dotInfo->dotCount = 2;
    a->dotInfo->damage = BIorF(20.0f);
    a->dotInfo->sourceEntity = hero;
    b->dotInfo = std::make_shared<Dot>();
    b->dotInfo->dotCount = 1;
    b->dotInfo->damage = BIorF(30.0f);
    b->dotInfo->sourceEntity = hero;
    control->battlingData().enemyMeleeCount = 2;
    const float heroBefore = Hp(hero);
    control->BeginBattle();
    float ha = 0, hb = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (control->sidesThisLevel() == 1 && control->battlingData().isPlayerTurn) {
                ha = Hp(a);
                hb = Hp(b);
            }
            return control->sidesThisLevel() == 2;
        },
        20.0f));
    // The side has just begun: the ticks landed, and no enemy has struck yet.
    EXPECT_FLOAT_EQ(ha - Hp(a), 20.0f) << "a bleed never misses";
    EXPECT_FLOAT_EQ(hb - Hp(b), 30.0f);
    EXPECT_FLOAT_EQ(Hp(hero), heroBefore);
    ASSERT_TRUE(RunUntil([&] { return control->battlingData().isPlayerTurn; }, 20.0f));
    EXPECT_FLOAT_EQ(heroBefore - Hp(hero), Record(a).Attack() + Record(b).Attack()) << "both struck once";
    EXPECT_FLOAT_EQ(ha - Hp(a), 20.0f) << "one tick a side, not one an action";
    EXPECT_FLOAT_EQ(hb - Hp(b), 30.0f);
    EXPECT_FLOAT_EQ(Hp(c), hc);
    const plat::Bounds target = hero->capsule()->bounds();
    for (auto [unit, standBacks] : {std::pair{a, 1}, std::pair{b, 0}}) {
        const float contact = target.center.x + target.extents.x + 2 * unit->capsule()->bounds().extents.x;
        EXPECT_NEAR(unit->transform()->position().x,
                    contact + (unit->attackDistance + standBacks * LevelControl::MeleeStandBack) / 40.0f,
                    0.006f)
            << standBacks;
    }
    EXPECT_EQ(control->battlingData().turnCount, 3);
}

// A side left with no one to aim at: with no hero on the field, the enemy side's first action ends the
// battle as lost (the revive offer), never as won.
TEST_F(BattleTurns, AnEnemySideWithNoHeroLeftLosesTheBattle) {
    EntityUnitLogicBase* a = ShowEnemy(101, 1.0f);
    ASSERT_TRUE(a);
    const int opened = control->openedFormCount();
    control->BeginBattle();
    ASSERT_TRUE(RunUntil([&] { return control->battlingData().isAllTurnOver; }, 5.0f));
    EXPECT_FALSE(control->battlingData().isWin);
    EXPECT_EQ(control->openedFormCount(), opened + 1);
    EXPECT_EQ(control->lastOpenedForm(), static_cast<int>(EnumUIForm::UIReviveForm));
    EXPECT_EQ(control->sidesThisLevel(), 2) << "the empty player side, then the enemy's";
}

// Moves and double attacks on the turn engine: a hero that attacks twice strikes twice in its side (with
// one "double" text) and then the side goes on; an enemy out of reach walks one step of its speed toward
// its target and its action ends there; an enemy a step short walks up to its reach and strikes in the same
// action, stepping back to the height it walked from.
TEST_F(BattleTurns, AUnitOutOfReachWalksAStepAUnitAStepShortWalksUpAndStrikesAndADoubleAttackStrikesTwice) {
    EntityUnitLogicBase* hero = ShowHero(Archer, -3.0f);
    EntityUnitLogicBase* far = ShowEnemy(101, 4.0f, -1.0f);
    EntityUnitLogicBase* near = ShowEnemy(101, 0.0f, -2.8f);
    ASSERT_TRUE(hero && far && near);
    for (EntityUnitLogicBase* u : {hero, far, near}) Plain(u);
    far->attackTwiceChance = near->attackTwiceChance = 0;
    far->isMelee = near->isMelee = true;
    hero->attackTwiceChance = 1.0f;
    Record(hero).SetPowerShotChance(0);
    Record(hero).SetRainOfArrowsChance(0);
    control->battlingData().enemyMeleeCount = 2;
    // `near` a step short of its reach: half its speed between its reach and the hero.
    auto gapOf = [&](EntityUnitLogicBase* u) {
        return std::nearbyint(LevelControl::CalculateVector2BetweenEntities(u, hero).second * 40.0f) -
               u->attackDistance;
    };
    for (int i = 0; i < 400 && gapOf(near) > near->moveSpeed * 0.6f; ++i) {
        const plat::Vector3 p = near->transform()->position();
        near->transform()->SetPosition({p.x - 0.01f, p.y, p.z});
    }
    ASSERT_GT(gapOf(near), 0.0f);
    ASSERT_LE(gapOf(near), near->moveSpeed);
    ASSERT_GT(gapOf(far), far->moveSpeed);
    const auto& shots = Watch(hero->unitSpine);
    TextWatch texts{control, {}};
    control->BeginBattle();
    ASSERT_TRUE(RunUntil(
        [&] {
            texts.Look();
            return !control->battlingData().isPlayerTurn;
        },
        20.0f));
    EXPECT_EQ(texts.Count(EnumAttackTextType::MultiAttack), 1) << "one text between the two shots";
    EXPECT_EQ(std::count(shots.begin(), shots.end(), "attack"), 2) << "two shots: " << shots.size();
    EXPECT_EQ(hero->currentMultiAttackCount, 0);
    EXPECT_FALSE(hero->canAttackTwice);
    EXPECT_EQ(hero->ballisticIndex, 0);

    const auto [farDirection, farDistance] = LevelControl::CalculateVector2BetweenEntities(far, hero);
    const plat::Vector3 farFrom = far->transform()->position();
    const auto [nearDirection, nearDistance] = LevelControl::CalculateVector2BetweenEntities(near, hero);
    const plat::Vector3 nearFrom = near->transform()->position();
    (void)nearDistance;
    const float heroBefore = Hp(hero);
    const auto& farBody = Watch(far->unitSpine);
    plat::Vector3 nearAtStrike{};
    near->unitSpine->state().Start.Bind(&nearAtStrike, [&nearAtStrike, near](plat::TrackEntry& e) {
        if (e.name() == "attack") nearAtStrike = near->transform()->position();
    });
    const float nearGap = gapOf(near);
    int farMoving = 0, nearWalking = 0;
    plat::Vector3 farLast = far->transform()->position(), nearLast = nearFrom;
    ASSERT_TRUE(RunUntil(
        [&] {
            const plat::Vector3 p = far->transform()->position();
            if (p.x != farLast.x || p.y != farLast.y) ++farMoving;
            farLast = p;
            const plat::Vector3 q = near->transform()->position();
            if (nearAtStrike.x == 0 && (q.x != nearLast.x || q.y != nearLast.y)) ++nearWalking;
            nearLast = q;
            return control->battlingData().isPlayerTurn;
        },
        20.0f));
    near->unitSpine->state().Start.Unbind(&nearAtStrike);
    EXPECT_NEAR(farMoving, 30, 2) << "a walk in battle takes 0.5 s";
    EXPECT_NEAR(nearWalking, 30, 2) << "and so does a walk up to strike";
    EXPECT_NEAR(nearAtStrike.x, nearFrom.x + nearDirection.x * nearGap / 40.0f, 1e-4f) << "it walked its gap";
    EXPECT_NEAR(nearAtStrike.y, nearFrom.y + nearDirection.y * nearGap / 40.0f, 1e-4f);
    const float step = far->moveSpeed / 40.0f;
    EXPECT_NEAR(far->transform()->position().x, farFrom.x + farDirection.x * step, 1e-4f);
    EXPECT_NEAR(far->transform()->position().y, farFrom.y + farDirection.y * step, 1e-4f);
    EXPECT_EQ(std::count(farBody.begin(), farBody.end(), "attack"), 0) << "a walk is the whole action";
    EXPECT_FLOAT_EQ(heroBefore - Hp(hero), Record(near).Attack()) << "the near one struck once";
    const plat::Bounds target = hero->capsule()->bounds();
    EXPECT_NEAR(near->transform()->position().x,
                target.center.x + target.extents.x + 2 * near->capsule()->bounds().extents.x +
                    near->attackDistance / 40.0f,
                0.006f);
    EXPECT_NEAR(near->transform()->position().y, nearFrom.y, 1e-4f) << "back at the height it walked from";
    EXPECT_FLOAT_EQ(near->nearestDistance, near->attackDistance);
    EXPECT_FLOAT_EQ(far->nearestDistance, std::nearbyint(farDistance * 40.0f));
}

}  // namespace

namespace {

// An enemy killed by its own strike (the hero's thorns return it in full), on a single or a double attack,
// ends its action, and the enemy after it still strikes in that side: the side's count of who acted follows
// the shrunk table.
TEST_F(BattleTurns, AnEnemyKilledByItsOwnStrikeLeavesTheNextEnemyItsStrike) {
    for (const float twice : {0.0f, 1.0f}) {
        SCOPED_TRACE(twice);
        control->ClearBattleData();
        Frames(2);
        EntityUnitLogicBase* hero = ShowHero(Archer, -2.0f);
        EntityUnitLogicBase* a = ShowEnemy(101, -1.7f);
        EntityUnitLogicBase* b = ShowEnemy(101, -1.5f, -2.4f);
        ASSERT_TRUE(hero && a && b);
        for (EntityUnitLogicBase* u : {hero, a, b}) {
            Plain(u);
            u->attackTwiceChance = 0;
        }
        a->attackTwiceChance = twice;
        for (EntityUnitLogicBase* e : {a, b}) e->isMelee = true;
        control->battlingData().enemyMeleeCount = 2;
        Record(hero).SetPowerShotChance(0);
        Record(hero).SetRainOfArrowsChance(0);
        Record(hero).SetReturnDamagePercentage(1.0f);
        const int first = a->Id();
        const float strikeA = Record(a).Attack(), strikeB = Record(b).Attack();
        control->battlingData().turnCount = 0;
        control->BeginBattle();
        ASSERT_TRUE(RunUntil([&] { return !control->battlingData().isPlayerTurn; }, 20.0f));
        a->health = BIorF(strikeA / 2);  // its strike returned is its death
        const float before = Hp(hero);
        ASSERT_TRUE(RunUntil([&] { return control->battlingData().isPlayerTurn; }, 20.0f));
        EXPECT_FALSE(control->battlingData().enemyUnitsDic.ContainsKey(first)) << "the first enemy died";
        EXPECT_FLOAT_EQ(before - Hp(hero), strikeA + strikeB) << "the second enemy struck too";
        EXPECT_EQ(control->battlingData().turnCount, 2);
    }
}

// A level that never ends (an enemy nobody can hurt, frozen every side) is ended as lost after its 400th
// side, not before.
TEST_F(BattleTurns, ALevelThatNeverEndsIsLostAfterItsFourHundredthSide) {
    EntityUnitLogicBase* hero = ShowHero(Archer, -2.0f);
    EntityUnitLogicBase* a = ShowEnemy(101, 1.0f);
    ASSERT_TRUE(hero && a);
    for (EntityUnitLogicBase* u : {hero, a}) {
        Plain(u);
        u->attackTwiceChance = 0;
    }
    Record(hero).SetPowerShotChance(0);
    Record(hero).SetRainOfArrowsChance(0);
    plat::LogCapture log;
    control->BeginBattle();
    int sidesSeen = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            a->isFrozen = true;  // its side ends at once
            sidesSeen = std::max(sidesSeen, control->sidesThisLevel());
            return control->battlingData().isAllTurnOver;
        },
        2000.0f))
        << control->sidesThisLevel();
    EXPECT_EQ(sidesSeen, LevelControl::MaxSidesPerLevel + 1) << "400 sides played, the 401st ends it";
    EXPECT_FALSE(control->battlingData().isWin);
    EXPECT_EQ(control->lastOpenedForm(), static_cast<int>(EnumUIForm::UIReviveForm));
    EXPECT_TRUE(log.Contains("took more than 400 sides"));
}

// The last enemy killed by the first hero to act: the hero after it finds no one to aim at, and the level is
// won there (no revive offer), in the player's side.
TEST_F(BattleTurns, TheLastEnemyKilledMidSideWinsTheLevelForTheHeroStillToAct) {
    EntityUnitLogicBase* gunslinger = ShowHero(Gunslinger, -2.6f);
    EntityUnitLogicBase* archer = ShowHero(Archer, -2.0f, -3.0f);
    EntityUnitLogicBase* a = ShowEnemy(101, 1.0f);
    ASSERT_TRUE(gunslinger && archer && a);
    for (EntityUnitLogicBase* u : {gunslinger, archer, a}) {
        Plain(u);
        u->attackTwiceChance = 0;
    }
    Record(archer).SetPowerShotChance(0);
    Record(archer).SetRainOfArrowsChance(0);
    a->health = BIorF(1.0f);  // the archer, acting first, kills it
    const int opened = control->openedFormCount();
    control->BeginBattle();
    ASSERT_TRUE(RunUntil([&] { return control->battlingData().isAllTurnOver; }, 10.0f));
    EXPECT_TRUE(control->battlingData().isPlayerTurn);
    EXPECT_EQ(control->sidesThisLevel(), 1);
    EXPECT_EQ(control->openedFormCount(), opened) << "a won level offers no revive";
    EXPECT_TRUE(control->battlingData().enemyUnitsDic.Empty());
}

}  // namespace

namespace {

// With a gunslinger in front the enemy side begins with the dynamite on the ground: every stick thrown in the
// player side goes off, each hurting every enemy, and only then does the first enemy act.
TEST_F(BattleTurns, TheEnemySideBeginsWithEveryDynamiteGoingOffBeforeAnyoneActs) {
    EntityUnitLogicBase* first = ShowHero(Gunslinger, -2.6f);
    EntityUnitLogicBase* second = ShowHero(Gunslinger, -2.0f, -3.0f);
    EntityUnitLogicBase* a = ShowEnemy(101, 1.0f);
    EntityUnitLogicBase* b = ShowEnemy(101, 2.0f, -1.0f);
    ASSERT_TRUE(first && second && a && b);
    ASSERT_EQ(control->FirstPlayerUnit(), first);
    for (EntityUnitLogicBase* u : {first, second, a, b}) {
        Plain(u);
        u->attackTwiceChance = 0;
    }
    for (EntityUnitLogicBase* g : {first, second}) {
        Record(g).SetThrowDynamiteChance(1.0f);
        Record(g).SetBulletStormChance(0);
        Record(g).SetDynamiteDamagePercentage(2.0f);
    }
    const float blast = Record(first).Attack() * 2 + Record(second).Attack() * 2;
    control->BeginBattle();
    ASSERT_TRUE(RunUntil([&] { return !control->battlingData().isPlayerTurn; }, 20.0f));
    ASSERT_EQ(control->battlingData().bombEntityDic.Count(), 2u) << "two sticks on the ground";
    const float ha = Hp(a), hb = Hp(b);
    TakeSounds();
    float aAtFirstAction = -1, bAtFirstAction = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (control->battlingData().turnCount == 1 && aAtFirstAction < 0) {
                aAtFirstAction = Hp(a);
                bAtFirstAction = Hp(b);
            }
            return control->battlingData().isPlayerTurn;
        },
        20.0f));
    EXPECT_FLOAT_EQ(ha - aAtFirstAction, blast) << "both sticks went off before the first enemy acted";
    EXPECT_FLOAT_EQ(hb - bAtFirstAction, blast);
    EXPECT_FLOAT_EQ(ha - Hp(a), blast);
    EXPECT_TRUE(control->battlingData().bombEntityDic.Empty());
    EXPECT_EQ(control->battlingData().turnCount, 2) << "both enemies acted after the blasts";
    const std::vector<std::string> sounds = TakeSounds();
    const std::string boom =
        SoundName(static_cast<int>(Data::DataBase::GetModule<Data::DataSkill>()->GetSkillHitSfx(205)));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), boom), 2) << boom;
}

}  // namespace

namespace {

// The axe hero walks up, swings, and steps back from its target's near edge by its reach in the battle's
// scale, at the height it stood.
TEST_F(BattleTurns, TheAxeHeroStepsBackByItsReachAfterItsSwing) {
    EntityUnitLogicBase* hero = ShowHero(Axe, -2.0f);
    EntityUnitLogicBase* a = ShowEnemy(101, -1.2f, -2.3f);
    ASSERT_TRUE(hero && a);
    for (EntityUnitLogicBase* u : {hero, a}) {
        Plain(u);
        u->attackTwiceChance = 0;
    }
    a->isFrozen = true;
    const float y = hero->transform()->position().y;
    control->BeginBattle();
    ASSERT_TRUE(RunUntil([&] { return !control->battlingData().isPlayerTurn; }, 20.0f));
    const plat::Bounds target = a->capsule()->bounds();
    EXPECT_NEAR(hero->transform()->position().x,
                target.center.x - target.extents.x - 2 * hero->capsule()->bounds().extents.x -
                    hero->attackDistance / 40.0f,
                0.006f);
    EXPECT_NEAR(hero->transform()->position().y, y, 1e-4f);
}

// The fire wave is a hit on each enemy it touches: the enemy plays its hit, its defence comes off the attack
// times the wave's share, and an enemy that evades takes nothing.
TEST_F(BattleTurns, TheFireWaveIsAHitThatDefenceLessensAndEvasionAvoids) {
    EntityUnitLogicBase* hero = ShowHero(Fire, -2.2f);
    EntityUnitLogicBase* a = ShowEnemy(501, 0.8f, -2.0f);
    EntityUnitLogicBase* b = ShowEnemy(502, 1.3f, -2.3f);
    ASSERT_TRUE(hero && a && b);
    for (EntityUnitLogicBase* u : {hero, a, b}) Plain(u);
    auto& rec = Record(hero);
    const float attack = rec.Attack();
    rec.SetFireWaveDamagePercentage(1.5f);
    rec.SetFireShiedAppearChance(0);
    rec.SetFireBladeAppearChance(0);
    rec.SetFireWaveAppearChance(1.0f);
    rec.SetSpellMasteryChance(0);
    Record(a).SetDefense(5);
    a->defense = BIorF(5.0f);
    Record(b).SetEvasion(1.0f);
    const auto& bodyA = Watch(a->unitSpine);
    const auto& bodyB = Watch(b->unitSpine);
    const float ha = Hp(a), hb = Hp(b);
    Act("fire wave", [&](auto done) { hero->PlayAttackAnim(done, 0, 0); });
    EXPECT_FLOAT_EQ(ha - Hp(a), attack * 1.5f - 5.0f);
    EXPECT_FLOAT_EQ(Hp(b), hb) << "evaded";
    ASSERT_FALSE(bodyA.empty());
    ASSERT_FALSE(bodyB.empty());
    EXPECT_EQ(bodyA.front(), "hit");
    EXPECT_EQ(bodyB.front(), "hit") << "an evaded hit is still a hit";
}

}  // namespace

namespace {

// This fixture has no UI groups, so the screen a loss asks for (the revive offer, or the result once the
// revive is used) fails to open; its pooled record goes back rather than staying in use for good.
TEST_F(BattleTurns, ALossWhoseScreenFailsToOpenLeavesNoRecordInUse) {
    auto* player = Data::DataBase::GetModule<Data::DataPlayer>();
    ASSERT_TRUE(player && player->userData);
    const std::size_t before = plat::ReferencePool::UsingCount<UISettlementParam>();
    for (bool reviveUsed : {false, true}) {
        SCOPED_TRACE(reviveUsed ? "revive used" : "revive open");
        player->userData->isPlayerRevive = reviveUsed;
        player->userData->isTryHero = false;
        control->battlingData().isAllTurnOver = false;
        control->EndAllTurn(false);
        EXPECT_EQ(control->lastOpenedForm(),
                  static_cast<int>(reviveUsed ? EnumUIForm::UISettlementForm : EnumUIForm::UIReviveForm));
        EXPECT_EQ(plat::ReferencePool::UsingCount<UISettlementParam>(), before);
    }
}

}  // namespace
