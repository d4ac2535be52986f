/*
 * Builds a hero from a table row and setters, hands its stats to the services, and checks that the
 * player's start-buff values repeat them one for one, then that missing stats give an empty result
 * and a logged error.
 */
#include "GameMain/Scripts/Data/Character/CharacterData.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "ProfileFixtures.h"
#include "platform/core/Log.h"
#include "support/TableRows.h"

using namespace profile_test;

// The start-of-battle snapshot maps the hero's record to the eight stats; without a hero it is nothing.
TEST_F(ProfileTest, StartBuffValuesAreTheHeroRecordsStats) {
    BattlingUnit hero{CharacterData(
        TableRows::Make<DRCharactor>({{"Id", 1}, {"ATK", 120}, {"DEF", 8}, {"HP", 900}, {"CRD", 2}}))};
    // These four stats are not in the row above, so they are set on the unit before its values are
    // taken.
    hero.SetCriticalChance(0.1f);
    hero.SetEvasion(0.05f);
    hero.SetDamageReduction(0.2f);
    hero.SetLifeStealAmount(0.15f);
    services->stats = hero.GetStatsValues();
    auto values = player->GetPlayerStartBuffValue();
    ASSERT_TRUE(values);
    const std::pair<StatsType, float> expected[] = {
        {StatsType::MaxHealth, 900},        {StatsType::Defense, 8},
        {StatsType::Attack, 120},           {StatsType::CriticalChance, 0.1f},
        {StatsType::CriticalDamage, 2},     {StatsType::Evasion, 0.05f},
        {StatsType::DamageReduction, 0.2f}, {StatsType::LifeStealAmount, 0.15f},
    };
    // The exact count catches a stat added beyond the expected ones, which the loop alone would
    // miss.
    ASSERT_EQ(values->Count(), 8u);
    for (const auto& [type, value] : expected) EXPECT_FLOAT_EQ(*values->Find(type), value) << int(type);

    services->stats.reset();
    plat::LogCapture log;
    EXPECT_FALSE(player->GetPlayerStartBuffValue());
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "Player is null"));
}
