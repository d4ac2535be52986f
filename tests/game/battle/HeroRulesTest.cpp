// The rules of the unit classes that a scripted turn does not pin down: bars, overdrive, aiming, charges,
// muzzle slots and resumed health.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitBarbarian.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitCowboy.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRanged.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitWoodie.h"
#include "GameMain/Scripts/Event/ChangeStartingBallsEventArgs.h"
#include "GameMain/Scripts/Event/EnemyHealthChangeEventArgs.h"
#include "GameMain/Scripts/UI/UIBattlePauseForm.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldText.h"
#include "platform/framework/event/EventPool.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "tests/game/battle/BattleFakes.h"
#include "tests/game/battle/BattleFixture.h"

using namespace Varnel;

namespace {

class HeroRules : public BattleFixture {};

TEST_F(HeroRules, TheHealthBarClampsAndTheDefenceBadgeHidesAtZero) {
    EntityUnitLogicBase* hero = ShowHero(1, -2.0f);
    ASSERT_TRUE(hero);
    plat::Transform* fill = hero->healthBar->Find("bottom/fill");
    ASSERT_TRUE(fill);
    struct Case {
        float health;
        float fillScale;
        const char* text;
    };
    for (Case c :
         {Case{600, 1.0f, "600"}, Case{300, 0.5f, "300"}, Case{-5, 0.0f, "-5"}, Case{9999, 1.0f, "600"}}) {
        hero->health = BIorF(c.health);
        hero->SetHealthPreference();
        EXPECT_NEAR(fill->localScale().x, c.fillScale, 1e-5f) << c.health;
        EXPECT_LE(hero->health.f, hero->maxHealth.f);
        EXPECT_EQ(hero->healthText->text(), c.text) << "the text shows the health the bar shows";
    }
    hero->defense = BIorF(0.0f);
    hero->SetDefense();
    EXPECT_FALSE(hero->defenseBar->gameObject()->activeSelf());
    hero->defense = BIorF(0.4f);
    hero->SetDefense();
    EXPECT_TRUE(hero->defenseBar->gameObject()->activeSelf());
    EXPECT_EQ(hero->defenceNumText->text(), "1") << "a defence below 1 reads 1";
}

TEST_F(HeroRules, AResumedHeroStartsWithItsStoredHealth) {
    auto* player = Data::DataBase::GetModule<Data::DataPlayer>();
    player->userData->heroContinueGameHealth.Set(1, 37.5f);
    EntityUnitLogicBase* hero = ShowHero(1, -2.0f);
    ASSERT_TRUE(hero);
    EXPECT_FLOAT_EQ(hero->health.f, 37.5f);
    EXPECT_FLOAT_EQ(hero->maxHealth.f, Record(hero).MaxHealth());
    // A stored health reads as itself, also on a hero whose full health reads in thousands.
    player->userData->heroContinueGameHealth.Set(4, 800.0f);
    EntityUnitLogicBase* shield = ShowHero(4, -3.0f);
    ASSERT_TRUE(shield);
    ASSERT_GE(shield->maxHealth.f, 1000.0f);
    EXPECT_EQ(shield->healthText->text(), "800");
    player->userData->heroContinueGameHealth.Set(1, 0.0f);
    EntityUnitLogicBase* enemy = ShowEnemy(101, 1.0f);
    EXPECT_FLOAT_EQ(enemy->health.f, enemy->maxHealth.f) << "enemies always start full";
}

TEST_F(HeroRules, GunslingerOverdriveDiagonalsAndMuzzles) {
    auto* gun = dynamic_cast<EntityUnitCowboy*>(ShowHero(2, -2.0f));
    ASSERT_TRUE(gun);
    Record(gun).SetOverDriveAttackAdded(0.1f);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(gun->CalculateCowboyOverDriveAttack(4, i, 10), 10 * (1.1f + 0.1f * i), 1e-4f);
    EXPECT_FLOAT_EQ(gun->CalculateCowboyOverDriveAttack(1, 0, 10), 10)
        << "a single bullet takes the plain attack";
    // Without enemies above or below the target the diagonals fly 100 units off at 15 degrees.
    EntityUnitLogicBase* target = ShowEnemy(201, 2.0f, -2.0f);
    gun->targetEntity = target;
    const auto [upper, lower] = gun->CalculateBranchingPos(gun->FindNearestEnemies());
    const plat::Vector3 h = gun->transform()->position();
    EXPECT_NEAR(std::atan2(upper.y - h.y, upper.x - h.x), 15 * 3.14159265f / 180, 1e-3f);
    EXPECT_NEAR(std::atan2(lower.y - h.y, lower.x - h.x), -15 * 3.14159265f / 180, 1e-3f);
    EXPECT_NEAR(std::hypot(upper.x - h.x, upper.y - h.y), 100, 1e-2f);
    gun->isLeftAttack = true;
    EXPECT_EQ(gun->BallisticSlotName(), "bullet_2");
    gun->isLeftAttack = false;
    EXPECT_EQ(gun->BallisticSlotName(), "bullet_1");
    gun->isThrowDynamite = true;
    EXPECT_EQ(gun->BallisticSlotName(), "bullet");
}

TEST_F(HeroRules, ArcherSecondNearestAndSplitShotFallback) {
    auto* archer = dynamic_cast<EntityUnitWoodie*>(ShowHero(1, 0.0f, 0.0f));
    ASSERT_TRUE(archer);
    EntityUnitLogicBase* a = ShowEnemy(101, 2.0f, 0.0f);
    EXPECT_EQ(archer->FindTheSecondNearestEnemy(), nullptr) << "one enemy has no second";
    EntityUnitLogicBase* b = ShowEnemy(102, 0.0f, 2.0f);
    ASSERT_TRUE(b);
    EXPECT_EQ(archer->FindTheSecondNearestEnemy(), nullptr) << "two at the same distance: none";
    EntityUnitLogicBase* far = ShowEnemy(103, 3.0f, 0.0f);
    EXPECT_EQ(archer->FindTheSecondNearestEnemy(), far) << "the one tied with the nearest is passed over";
    // Whatever order the enemies stand in the table, the second nearest is found: distances in table order.
    for (auto distances :
         {std::vector<float>{3, 2, 4}, std::vector<float>{2, 3, 4}, std::vector<float>{4, 3, 2}}) {
        control->battlingData().enemyUnitsDic.Clear();
        std::vector<EntityUnitLogicBase*> shown;
        for (float d : distances) shown.push_back(ShowEnemy(101, d, 0.0f));
        EntityUnitLogicBase* third =
            shown[std::find(distances.begin(), distances.end(), 3.0f) - distances.begin()];
        EXPECT_EQ(archer->FindTheSecondNearestEnemy(), third) << distances[0] << distances[1] << distances[2];
    }

    // The fallback lies as far from the archer as the first target's hit point, turned 15 degrees: clockwise
    // for a target above the archer, the other way for one level with it or below.
    a->transform()->SetPosition({3.0f, 0.5f, 0});
    const plat::Vector3 p = a->HitPointPosition();
    for (auto [dx, dy] : {std::pair{4.0f, 2.0f}, std::pair{4.0f, 0.0f}, std::pair{4.0f, -1.5f},
                          std::pair{1.0f, 2.0f}, std::pair{0.0f, 1.5f}}) {
        archer->transform()->SetPosition({p.x - dx, p.y - dy, 0});
        const plat::Vector3 o = archer->transform()->position();
        const float turn = (dy > 0 ? -15.0f : 15.0f) * 3.14159265f / 180;
        const float len = std::hypot(p.x - o.x, p.y - o.y), angle = std::atan2(p.y - o.y, p.x - o.x) + turn;
        const plat::Vector3 fallback = archer->ComputeSplitShotBallisticTargetPos(a);
        EXPECT_NEAR(fallback.x, o.x + len * std::cos(angle), 1e-3f) << dx << "," << dy;
        EXPECT_NEAR(fallback.y, o.y + len * std::sin(angle), 1e-3f) << dx << "," << dy;
    }
}

// A hero's attack on a boss (a monster of type 3) takes the hero's boss addition on top; on any other enemy
// it stays as it is.
TEST_F(HeroRules, OnlyAHerosAttackOnABossTakesTheBossAddition) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    EntityUnitLogicBase* hero = ShowHero(1, -2.0f);
    EntityUnitLogicBase* ranged = ShowEnemy(102, 1.0f);
    EntityUnitLogicBase* boss = ShowEnemy(103, 2.0f);
    ASSERT_TRUE(hero && ranged && boss);
    ASSERT_NE(characters->GetMonsterData(102)->Type(), 3);
    ASSERT_EQ(characters->GetMonsterData(103)->Type(), 3);
    for (EntityUnitLogicBase* u : {hero, ranged, boss}) Plain(u);
    auto& rec = Record(hero);
    rec.SetPowerShotChance(0);
    rec.SetRainOfArrowsChance(0);
    rec.SetProjectileNumber(1);
    rec.SetAttackForBossAddition(0.5f);
    const float attack = rec.Attack();
    for (auto [target, factor] : {std::pair{ranged, 1.0f}, std::pair{boss, 1.5f}}) {
        hero->targetEntity = target;
        const float before = target->health.f;
        int done = 0;
        hero->PlayAttackAnim(Counter(done), 0, 0);
        ASSERT_TRUE(RunUntil([&] { return done > 0; }, 4.0f));
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(before - target->health.f, attack * factor) << target->unitId;
    }
}

TEST_F(HeroRules, AxeChargeFactorsAndARagedSwingsPlainAttack) {
    auto* axe = dynamic_cast<EntityUnitBarbarian*>(ShowHero(3, -2.0f));
    ASSERT_TRUE(axe);
    axe->InitUI();
    const float attack = Record(axe).Attack();
    const float factors[] = {1.0f, 1.06f, 1.2f, 1.3f, 1.45f};
    for (int charge = 0; charge <= 4; ++charge) {
        axe->chargeCount = charge;
        BIorF value(attack);
        axe->SetChargeAttack(value);
        EXPECT_NEAR(value.f, (charge == 0 ? 0 : Record(axe).RagingAxe()) + attack * factors[charge],
                    attack * 1e-4f + (charge == 0 ? 0 : 1e-3f))
            << charge;
    }
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(axe->UpdateChargeBar());
    EXPECT_FALSE(axe->UpdateChargeBar()) << "the fifth slot is never filled: rage begins";
    EXPECT_EQ(axe->chargeCount, 0);

    // With the shorter cool-down four slots show, laid out 0.2 apart about the centre, and rage begins
    // at the fourth swing.
    Record(axe).SetRageDecreasedCoolDown(true);
    axe->InitUI();
    int slots = 0;
    for (int i = 0; i < axe->chargeBar->childCount(); ++i) {
        plat::Transform* slot = axe->chargeBar->GetChild(i);
        if (!slot->gameObject()->activeSelf()) continue;
        ++slots;
        EXPECT_FALSE(slot->GetChild(0)->gameObject()->activeSelf()) << "no charge filled";
        EXPECT_NEAR(slot->localPosition().x, (1 - 4) * 0.2f * 0.5f + i * 0.2f, 1e-5f) << i;
    }
    EXPECT_EQ(slots, 4);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(axe->UpdateChargeBar());
    EXPECT_FALSE(axe->UpdateChargeBar());

    // The double-damage badge shows while the pipeline doubles the hero's hits: at half health or below.
    Record(axe).SetDoubleDamage(true);
    for (auto [health, shown] : {std::pair{0.5f, true}, std::pair{0.3f, true}, std::pair{0.51f, false}}) {
        axe->health = BIorF(axe->maxHealth.f * health);
        axe->DisplayAdditionalAttackDot();
        EXPECT_EQ(axe->additionalAttackDot->gameObject()->activeSelf(), shown) << health;
    }

    // The rage card lengthens the coming rage and shows one more axe.
    const int before = axe->rageAttackCount;
    axe->ChangeBattlingEffectValue(Data::EnumCard::RAGEATTACK, 1);
    EXPECT_EQ(axe->rageAttackCount, before + 1);
    EXPECT_FLOAT_EQ(Record(axe).RageAttackCount(), static_cast<float>(before + 1));

    // A show starts the hero over: charging, no rage, a rage as long as its record says, nothing shown.
    axe->isRage = true;
    axe->chargeCount = 3;
    axe->rageSpine->gameObject()->SetActive(true);
    axe->rageAxeTransform->gameObject()->SetActive(true);
    control->HideEntity(axe->Id());
    Frames(2);
    auto* again = dynamic_cast<EntityUnitBarbarian*>(ShowHero(3, -2.0f));
    ASSERT_EQ(again, axe) << "the pooled instance comes back";
    EXPECT_FALSE(axe->isRage);
    EXPECT_EQ(axe->chargeCount, 0);
    EXPECT_EQ(axe->rageAttackCount, static_cast<int>(Record(axe).RageAttackCount()));
    EXPECT_TRUE(axe->chargeBar->gameObject()->activeSelf());
    EXPECT_FALSE(axe->rageAxeTransform->gameObject()->activeSelf());
    EXPECT_FALSE(axe->rageSpine->gameObject()->activeSelf());
    EXPECT_FALSE(axe->additionalAttackDot->gameObject()->activeSelf());
}

// A skinned ranged monster plays the attack named by its skin number when its skeleton has one, and fires
// from the skin's slot when the skeleton has no plain "attack".
TEST_F(HeroRules, ASkinnedRangedEnemyWithoutItsAttackFiresFromItsSkinSlot) {
    auto* ranged = dynamic_cast<EntityUnitRanged*>(ShowEnemy(102, 1.0f));
    ASSERT_TRUE(ranged);
    EXPECT_EQ(ranged->BallisticSlotName(), "bullet");
    ranged->skinNameInt = 2;
    EXPECT_EQ(ranged->BallisticSlotName(), "bullet") << "it has an \"attack\" animation";
    struct Case {
        int skin;
        const char* animations;
        const char* attack;
        const char* slot;
    } cases[] = {
        {0, R"({"name": "attack"}, {"name": "attack00"})", "attack", "bullet"},
        {1, R"({"name": "attack"}, {"name": "attack01"})", "attack01", "bullet"},
        {2, R"({"name": "attack"}, {"name": "attack01"})", "attack", "bullet"},
        {1, R"({"name": "attack01"})", "attack01", "bullet1"},
        {2, R"({"name": "attack"})", "attack", "bullet"},
        {2, R"({"name": "run"})", "", "bullet2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        ranged->unitSpine->SetSkeletonData(plat::SkeletonData::Parse(
            std::string(R"({"animations": [{"name": "idle"}, )") + c.animations + "]}", "skinned"));
        ranged->skinNameInt = c.skin;
        EXPECT_EQ(ranged->BallisticSlotName(), c.slot);
        if (!*c.attack) continue;
        ranged->PlayAttackAnim(nullptr, 0, 0);
        EXPECT_EQ(Playing(ranged->unitSpine), c.attack);
    }
}

// The hero's critical factor comes from its content row: a critical hit multiplies the damage by it (2
// doubles a hit), a critical-damage card adds percents of one, and the pause screen shows the factor as a
// percent.
TEST_F(HeroRules, ACriticalHitMultipliesByTheHerosFactorAndThePauseShowsItAsAPercent) {
    auto* characters = Data::DataBase::GetModule<Data::DataCharacter>();
    for (int id : characters->GetAllHeroesIds()) {
        const BattlingUnit record(*characters->GetCharacterData(id));
        EXPECT_GE(record.CriticalFactor(), 1.0f) << "hero " << id;
        EXPECT_LE(record.CriticalFactor(), 3.0f) << "hero " << id << ": a factor, not a percent";
    }
    EntityUnitLogicBase* hero = ShowHero(1, -2.0f);
    EntityUnitLogicBase* enemy = ShowEnemy(101, 1.0f);
    ASSERT_TRUE(hero && enemy);
    EXPECT_FLOAT_EQ(Record(hero).CriticalFactor(), 2.0f);
    EXPECT_EQ(UIBattlePauseForm::StatText(Data::StatsType::CriticalDamage,
                                          Record(hero).GetStatsValue(Data::StatsType::CriticalDamage)),
              "200%");
    Record(hero).SetCriticalChance(1);
    Record(enemy).SetDefense(0);
    enemy->defense = BIorF(0.0f);
    enemy->maxHealth = enemy->health = BIorF(100000.0f);
    auto hit = [&](float damage) {
        const float before = enemy->health.f;
        BIorF value(damage);
        enemy->ReceiveMeleeDamage(
            value, hero, [] {}, false);
        return before - enemy->health.f;
    };
    EXPECT_FLOAT_EQ(hit(50), 100) << "factor 2";
    hero->ChangeBattlingEffectValue(Data::EnumCard::CRITDAMAGE_100, 100);
    EXPECT_FLOAT_EQ(hit(50), 150) << "the card adds 100 % of one";
    EXPECT_EQ(UIBattlePauseForm::StatText(Data::StatsType::CriticalDamage,
                                          Record(hero).GetStatsValue(Data::StatsType::CriticalDamage)),
              "300%");
}

// Records, under `owner`, what each enemy-bar event says: the wave's max and its enemies' summed health.
void RecordEnemyBar(plat::EventPool& events, void* owner, std::vector<std::pair<float, float>>& bar) {
    events.Subscribe(EnemyHealthChangeEventArgs::EventId,
                     plat::EventHandler::Bind(owner, "bar", [&bar](void*, plat::GameEventArgs& e) {
                         auto& h = static_cast<EnemyHealthChangeEventArgs&>(e);
                         bar.emplace_back(h.EnemyMaxHealth, h.CurrentEnemyHealth);
                     }));
}

// What a battle tells its screens through the event pool: 0.06 s after a hit on an enemy, the summed health
// of the wave's enemies against the wave's max (the enemy bar), and after a starting-balls card the hero's
// new total (the cup's count).
TEST_F(HeroRules, TheBattleTellsItsScreensTheEnemiesHealthAndTheStartingBalls) {
    EntityUnitLogicBase* hero = ShowHero(1, -2.0f);
    EntityUnitLogicBase* a = ShowEnemy(101, 1.0f);
    EntityUnitLogicBase* b = ShowEnemy(101, 1.5f);
    ASSERT_TRUE(hero && a && b);
    for (EntityUnitLogicBase* u : {hero, a, b}) Plain(u);
    a->health = BIorF(300.0f);
    b->health = BIorF(200.0f);
    control->battlingData().enemyMaxHealth = BIorF(1000.0f);
    auto* events = plat::ModuleRegistry::Current()->Find<plat::EventPool>();
    std::vector<std::pair<float, float>> bar;
    std::vector<float> cup;
    RecordEnemyBar(*events, this, bar);
    events->Subscribe(ChangeStartingBallsEventArgs::EventId,
                      plat::EventHandler::Bind(this, "cup", [&cup](void*, plat::GameEventArgs& e) {
                          cup.push_back(static_cast<ChangeStartingBallsEventArgs&>(e).StartingBalls);
                      }));
    BIorF hit(50.0f);
    a->ReceiveMeleeDamage(
        hit, hero, [] {}, false);
    Frames(2);
    EXPECT_TRUE(bar.empty()) << "not before 0.06 s";
    Seconds(0.2f);
    EXPECT_EQ(bar, (std::vector<std::pair<float, float>>{{1000.0f, 450.0f}}));
    const float start = Record(hero).StartingBallsNum();
    hero->ChangeBattlingEffectValue(Data::EnumCard::STARTINGBALLS, 5);
    Frames(2);
    EXPECT_EQ(cup, std::vector<float>{start + 5});
    events->UnsubscribeOwner(this);
}

// A unit outside any battle fights on the default one: its death ends 0.05 s later in real time, also while
// the game is paused, and its hit tells the enemy bar of no enemies and no max.
TEST_F(HeroRules, AUnitWithoutABattleDiesInRealTimeAndReportsNoEnemies) {
    Testing::FakeBattle unused;
    Testing::LooseUnit hero(unused, std::make_shared<BattlingUnit>(Testing::Hero()), false);
    Testing::LooseUnit enemy(unused, std::make_shared<BattlingUnit>(Testing::Enemy(10, 0, 100)), true);
    auto* events = plat::ModuleRegistry::Current()->Find<plat::EventPool>();
    std::vector<std::pair<float, float>> bar;
    RecordEnemyBar(*events, this, bar);
    loop.SetTimeScale(0.0f);
    int done = 0;
    BIorF hit(500.0f);
    enemy.ReceiveMeleeDamage(hit, &hero, Counter(done), false);
    Frames(1);
    EXPECT_EQ(done, 0) << "not before 0.05 s";
    Seconds(0.2f);
    loop.SetTimeScale(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(enemy.isEntityDie);
    EXPECT_EQ(bar, (std::vector<std::pair<float, float>>{{0.0f, 0.0f}}));
    EXPECT_TRUE(unused.pending.empty()) << "nothing went to another battle";
    events->UnsubscribeOwner(this);
}

}  // namespace
