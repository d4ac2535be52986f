// Each hero beside enemies in mid-attack, with its shots and combat texts in the air, drawn by the
// software back end (screenshots/battle-*.png in the build folder, for review by eye).
#include <gtest/gtest.h>

#include <tuple>

#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitBarbarian.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteAtlas.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "tests/game/battle/BattleFixture.h"

using namespace Varnel;

namespace {

struct Shot {
    const char* name;
    int hero;
    std::vector<int> enemies;  // monster ids, placed left to right
    const char* inFlight;      // the logic whose entity must be on screen when the picture is taken
};

class BattleScreenshots : public BattleFixture, public ::testing::WithParamInterface<Shot> {};

TEST_P(BattleScreenshots, HeroInMidAttack) {
    const Shot& shot = GetParam();
    // Ground under the fight (the sky is the camera's background).
    const plat::SpriteAtlas* atlas =
        plat::AssetCache::GetAtlas("Assets/GameMain/Res/Atlas/BattleUnit.spriteatlas");
    ASSERT_TRUE(atlas);
    for (auto [name, y, h, order] :
         {std::tuple{"ground", -4.4f, 4.0f, -100}, std::tuple{"ground_edge", -2.45f, 1.0f, -99}}) {
        plat::GameObject* bg = plat::GameObject::Create(name);
        bg->transform()->SetPosition({0, y, 0});
        bg->transform()->SetLocalScale({9, h, 1});
        auto* sprite = bg->AddComponent<plat::SpriteRenderer>();
        sprite->sprite = atlas->GetSprite(name);
        sprite->sortingLayerName = "Background";
        sprite->sortingOrder = order;
    }

    EntityUnitLogicBase* hero = ShowHero(shot.hero, -2.4f, -2.2f);
    ASSERT_TRUE(hero);
    if (shot.hero == 4) {
        ASSERT_TRUE(ShowPet(hero, -1.4f, -2.8f));
    }
    std::vector<EntityUnitLogicBase*> enemies;
    float x = -0.2f;
    int i = 0;
    for (int id : shot.enemies) {
        EntityUnitLogicBase* e = ShowEnemy(id, x, -1.6f - 0.6f * (i % 2));
        ASSERT_TRUE(e) << id;
        Record(e).SetMaxHealth(1e5f);
        e->maxHealth = e->health = BIorF(1e5f);
        e->SetHealthPreference();
        enemies.push_back(e);
        x += 1.15f;
        ++i;
    }
    Record(hero).SetProjectileNumber(3);
    Record(hero).SetSunnaSplashRadius(1.5f);
    if (auto* axe = dynamic_cast<EntityUnitBarbarian*>(hero)) axe->InitUI();
    hero->targetEntity = enemies.front();
    // A first attack leaves combat texts over the enemies; the picture catches the second in the air.
    int done = 0;
    hero->PlayAttackAnim(Counter(done), 0.6f, -2.2f);
    RunUntil([&] { return done > 0; });
    hero->targetEntity = enemies.front();
    hero->PlayAttackAnim(Counter(done), 0.6f, -2.2f);
    const bool caught = RunUntil(
        [&] { return ShownCount(shot.inFlight) > 0 && ShownCount("Varnel.EntityAttackText") > 0; }, 4.0f);
    EXPECT_TRUE(caught) << "no " << shot.inFlight << " with a text on screen";
    EXPECT_TRUE(SaveScreenshot(std::string("battle-") + shot.name));
    RunUntil([&] { return done > 1; });
    EXPECT_EQ(done, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, BattleScreenshots,
    ::testing::Values(Shot{"archer", 1, {101, 102, 103}, "Varnel.EntityBallisticObject"},
                      Shot{"gunslinger", 2, {201, 202, 203}, "Varnel.EntityBallisticObject"},
                      Shot{"axe", 3, {301, 302, 303}, "Varnel.EntityAttackText"},
                      Shot{"shield", 4, {401, 403, 404}, "Varnel.EntityBallisticObject"},
                      Shot{"fire", 5, {501, 502, 503}, "Varnel.EntityBoomObject"},
                      Shot{"enemies", 1, {601, 702, 803, 1002}, "Varnel.EntityAttackText"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class DeathScreenshot : public BattleFixture {};

// The death effect's puff and dust where an enemy fell, next to the text of the killing blow.
TEST_F(DeathScreenshot, AnEnemyFallsInAPuffOfDust) {
    EntityUnitLogicBase* hero = ShowHero(1, -2.4f, -2.2f);
    EntityUnitLogicBase* victim = ShowEnemy(701, 0.4f, -2.0f);
    ASSERT_TRUE(ShowEnemy(703, 1.8f, -2.3f));
    ASSERT_TRUE(hero && victim);
    victim->health = BIorF(1.0f);
    Record(hero).SetPowerShotChance(0);
    Record(hero).SetRainOfArrowsChance(0);
    hero->targetEntity = victim;
    int done = 0;
    hero->PlayAttackAnim(Counter(done), 0, 0);
    EXPECT_TRUE(RunUntil([&] { return ShownCount("Varnel.EntityDeathUnit") > 0; }, 4.0f));
    Frames(8);
    EXPECT_TRUE(SaveScreenshot("battle-death"));
    RunUntil([&] { return done > 0; });
    EXPECT_EQ(done, 1);
}

}  // namespace
