/*
 * Checks card values, upgrades, costs and ultimate cards on a four-card table. The card module
 * works together with the player module: card rows give the limits and prices, while the reached
 * levels live in the player's profile, which an upgrade writes and the cost and level queries
 * read. The tests therefore look at both the returned value and the profile. The sprite names at
 * the end depend on the quality alone and need no tables.
 */
#include <gtest/gtest.h>

#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "game/data/DataFixture.h"
#include "platform/core/Log.h"

using namespace Varnel;
using namespace Varnel::Data;

namespace {

class DataCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Card 1001 carries the value and cost figures, 1002 and 1003 are two cards of quality 4
        // for the same hero, and 1004 has a MaxLevel of 0.
        data.Table<DRCard>({
            {{"Id", "1001"},
             {"Chara", "1"},
             {"Qulity", "0"},
             {"MaxLevel", "5"},
             {"EffectValue", "2.5"},
             {"CostBasic", "10"},
             {"CostAdd", "5"}},
            {{"Id", "1002"}, {"Chara", "1"}, {"Qulity", "4"}, {"MaxLevel", "3"}},
            {{"Id", "1003"}, {"Chara", "1"}, {"Qulity", "4"}, {"MaxLevel", "3"}},
            {{"Id", "1004"}, {"Chara", "2"}, {"Qulity", "2"}, {"MaxLevel", "0"}},
        });
        data.Table<DRCardLevel>({{{"Id", "1"}, {"CardNum", "2"}}, {{"Id", "2"}, {"CardNum", "4"}}});
        data.Load<DataPlayer, DataCard>();
        card = &data.Get<DataCard>();
    }

    // A reference into the live profile, so a test can set a level before a query or see what an
    // upgrade wrote.
    plat::OrderedDictionary<int, int>& Levels() { return (*data.Get<DataPlayer>().userData).cardLevelDic; }

    DataFixture data;
    DataCard* card = nullptr;
};

TEST_F(DataCardTest, EffectValueClampsTheLevelToOneAndMaxLevel) {
    // The value is 2.5 times the level held within 1 to 5: level 9 counts as 5 and gives 12.5,
    // level -4 counts as 1 and gives 2.5.
    const std::pair<int, float> cases[] = {{0, 2.5f},  {1, 2.5f},  {3, 7.5f},
                                           {5, 12.5f}, {9, 12.5f}, {-4, 2.5f}};
    for (auto [level, value] : cases) EXPECT_FLOAT_EQ(card->GetCardEffectValue(1001, level), value) << level;

    plat::LogCapture log;
    EXPECT_EQ(card->GetCardEffectValue(9999, 1), 0.f);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "错误的卡片ID9999"));
}

TEST_F(DataCardTest, UpgradeRaisesTheBattleLevelUpToMaxLevel) {
    // With no level recorded the first upgrade gives 1. MaxLevel is 3, so further calls return 3
    // again and don't raise it.
    const float expected[] = {1, 2, 3, 3, 3};
    for (float level : expected) EXPECT_EQ(card->UpgradeCardLevel(1002), level);
    EXPECT_EQ(*Levels().Find(1002), 3);
    EXPECT_EQ(card->GetCardLevel(1002), std::make_pair(3, 3));

    // A card without levels is recorded at 0 and never rises.
    EXPECT_EQ(card->UpgradeCardLevel(1004), 0.f);
    EXPECT_EQ(card->UpgradeCardLevel(1004), 0.f);
    EXPECT_EQ(*Levels().Find(1004), 0);

    plat::LogCapture log;
    EXPECT_EQ(card->UpgradeCardLevel(4242), 0.f);
    // A failed upgrade must not leave an entry for an unknown card in the profile.
    EXPECT_FALSE(Levels().ContainsKey(4242));
    EXPECT_TRUE(log.Contains("错误的卡片ID4242"));
}

TEST_F(DataCardTest, UpgradeCostGrowsWithTheCurrentLevel) {
    EXPECT_EQ(card->GetCardUpgradeCost(1001), 10.f);
    EXPECT_EQ(card->GetCardLevel(1001), std::make_pair(0, 5));
    Levels().Set(1001, 2);
    // 10 basic plus 5 for each level reached: 10 + 2 x 5 = 20. Without a recorded level the cost
    // is the basic 10.
    EXPECT_EQ(card->GetCardUpgradeCost(1001), 20.f);
    EXPECT_EQ(card->GetCardUpgradeCost(77), 0.f);
}

TEST_F(DataCardTest, UltimateCardIsTheFirstLegendaryOfTheHero) {
    // Both 1002 and 1003 qualify and the earlier row wins. Hero 2 has just a card of quality 2 and
    // hero 3 has no card, so both get 0.
    EXPECT_EQ(card->GetUltimateCardId(1), 1002);
    EXPECT_EQ(card->GetUltimateCardId(2), 0);
    EXPECT_EQ(card->GetUltimateCardId(3), 0);
    EXPECT_EQ(card->GetAllCardData().Keys(), (std::vector<int>{1001, 1002, 1003, 1004}));
    EXPECT_EQ(card->GetCardLevelData(2)->CardNum(), 4);
    EXPECT_EQ(card->GetCardLevelData(3), nullptr);
}

TEST(DataCardFrames, QualitySpritesByQuality) {
    EXPECT_EQ(DataCard::CardQualityBgName(Quality::Epic), "ui_tcdk_5");
    EXPECT_EQ(DataCard::CardQualityBgName(Quality::Rare), "ui_tcdk_4");
    EXPECT_EQ(DataCard::CardQualityBgName(Quality::Legendary), "ui_tcdk_2");
    EXPECT_EQ(DataCard::CardQualityBgName(Quality::Common), "ui_tcdk_2");
    EXPECT_EQ(DataCard::CardQualityLevelBgName(Quality::Epic), "kpjm_dikuangbiaoti_shishi");
    EXPECT_EQ(DataCard::CardQualityLevelBgName(Quality::Rare), "kpjm_dikuangbiaoti_xiyou");
    EXPECT_EQ(DataCard::CardQualityLevelBgName(Quality::Common), "ui_dengji_diban");
}

}  // namespace
