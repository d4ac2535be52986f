// The rules of the unit classes that a scripted turn does not pin down: bars, overdrive, aiming, charges,
// muzzle slots and resumed health.
#include <gtest/gtest.h>

#include <cmath>

#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitBarbarian.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitCowboy.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitRanged.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/EntityUnitWoodie.h"
#include "GameMain/Scripts/UI/UIBattlePauseForm.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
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
    };
    for (Case c : {Case{600, 1.0f}, Case{300, 0.5f}, Case{-5, 0.0f}, Case{9999, 1.0f}}) {
        hero->health = BIorF(c.health);
        hero->SetHealthPreference();
        EXPECT_NEAR(fill->localScale().x, c.fillScale, 1e-5f) << c.health;
        EXPECT_LE(hero->health.f, hero->maxHealth.f);
    }
    hero->defense = BIorF(0.0f);
    hero->SetDefense();
    EXPECT_FALSE(hero->defenseBar->gameObject()->activeSelf());
    hero->defense = BIorF(0.4f);
    hero->SetDefense();
    EXPECT_TRUE(hero->defenseBar->gameObject()->activeSelf());
}

TEST_F(HeroRules, AResumedHeroStartsWithItsStoredHealth) {
    auto* player = Data::DataBase::GetModule<Data::DataPlayer>();
    player->userData->heroContinueGameHealth.Set(1, 37.5f);
    EntityUnitLogicBase* hero = ShowHero(1, -2.0f);
    ASSERT_TRUE(hero);
    EXPECT_FLOAT_EQ(hero->health.f, 37.5f);
    EXPECT_FLOAT_EQ(hero->maxHealth.f, Record(hero).MaxHealth());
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
    const plat::Vector3 fallback = archer->ComputeSplitShotBallisticTargetPos(a);
    const plat::Vector3 p = a->HitPointPosition(), o = archer->transform()->position();
    EXPECT_NEAR(std::hypot(fallback.x - o.x, fallback.y - o.y), std::hypot(p.x - o.x, p.y - o.y), 1e-3f)
        << "as far from the archer as the first target";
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
}

TEST_F(HeroRules, ASkinnedRangedEnemyWithoutItsAttackFiresFromItsSkinSlot) {
    auto* ranged = dynamic_cast<EntityUnitRanged*>(ShowEnemy(102, 1.0f));
    ASSERT_TRUE(ranged);
    EXPECT_EQ(ranged->BallisticSlotName(), "bullet");
    ranged->skinNameInt = 2;
    EXPECT_EQ(ranged->BallisticSlotName(), "bullet") << "it has an \"attack\" animation";
    ranged->unitSpine->SetSkeletonData(
        plat::SkeletonData::Parse(R"({"animations": [{"name": "idle"}]})", "bare"));
    EXPECT_EQ(ranged->BallisticSlotName(), "bullet2");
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

}  // namespace
