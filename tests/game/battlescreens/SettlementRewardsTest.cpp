// The battle result's reward rules as tables of cases: the chapter reward scaled on a loss, the equipment
// bonuses on coins and blueprints, the key drops from one shared roll, and the equipment draw (repeats
// counted in one cell, the first row never drops, a table of one row or fewer drops nothing).
#include <gtest/gtest.h>

#include "GameMain/Scripts/UI/UIBattle/SettlementRewards.h"

using namespace Varnel;

namespace {

using Rewards = SettlementRewards::Rewards;

TEST(SettlementRewardsTable, ChapterRewardIsScaledByTheWavesReachedOnALoss) {
    struct Case {
        const char* name;
        const char* text;
        bool isWin;
        int wave, waves;
        Rewards expected;
    };
    const Case cases[] = {
        {"a win keeps every count",
         "1_1_200|1_3_20|2_0_3|3_0_1",
         true,
         5,
         5,
         {{RewardType::Coin, 200},
          {RewardType::Exp, 20},
          {RewardType::BluePrint, 3},
          {RewardType::Equip, 1}}},
        {"a loss in wave 3 of 10",
         "1_1_100|1_3_50|2_0_5|3_0_1",
         false,
         3,
         10,
         {{RewardType::Coin, 30}, {RewardType::Exp, 15}, {RewardType::BluePrint, 2}, {RewardType::Equip, 0}}},
        {"halves round to even: 2.5 -> 2", "1_1_10", false, 1, 4, {{RewardType::Coin, 2}}},
        {"halves round to even: 3.5 -> 4", "1_1_14", false, 1, 4, {{RewardType::Coin, 4}}},
        {"unknown kinds, short and unreadable entries are skipped",
         "1_2_50|1_1|9_9_9|1_1_abc|1_3_7",
         true,
         1,
         1,
         {{RewardType::Exp, 7}}},
        {"a kind counts once", "1_1_100|1_1_300", true, 1, 1, {{RewardType::Coin, 100}}},
        {"an empty text rewards nothing", "", true, 1, 1, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettlementRewards::ParseRewardData(c.text, c.isWin, c.wave, c.waves), c.expected) << c.name;
    }
}

TEST(SettlementRewardsTable, EquipmentBonusesRaiseCoinsAndBlueprintDraws) {
    struct Case {
        float count, bonus;
        int coins, blueprints;
    };
    const Case cases[] = {
        {100, 0.25f, 125, 125}, {5, 0.1f, 6, 6},  {5, 0, 5, 5},
        {0, 0.5f, 0, 0},        {1, -1.0f, 0, 0}, {10.2f, 0, 11, 11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettlementRewards::CoinReward(c.count, c.bonus), c.coins) << c.count << " " << c.bonus;
        EXPECT_EQ(SettlementRewards::BluePrintDraws(c.count, c.bonus), c.blueprints)
            << c.count << " " << c.bonus;
    }
    EXPECT_EQ(SettlementRewards::EquipDraws(0.3f), 1);
    EXPECT_EQ(SettlementRewards::EquipDraws(0), 0);
}

TEST(SettlementRewardsTable, KeyDropsShareOneRoll) {
    struct Case {
        float epic, rare, r;
        int epicKeys, rareKeys;
    };
    const Case cases[] = {
        {150, 30, 0.4f, 2, 0}, {150, 30, 0.2f, 2, 1}, {0, 0, 0.0f, 0, 0},   {100, 200, 0.99f, 1, 2},
        {50, 50, 0.5f, 0, 0},  {50, 50, 0.49f, 1, 1}, {-20, 0, 0.0f, 0, 0},
    };
    for (const Case& c : cases) {
        const auto [epic, rare] = SettlementRewards::KeyDrops(c.epic, c.rare, c.r);
        EXPECT_EQ(epic, c.epicKeys) << c.epic << " r " << c.r;
        EXPECT_EQ(rare, c.rareKeys) << c.rare << " r " << c.r;
    }
}

TEST(SettlementRewardsTable, EquipmentDrawsCountRepeatsAndNeverDropTheFirstRow) {
    struct Case {
        const char* name;
        int draws, tableSize;
        std::vector<float> u;
        std::vector<std::pair<int, int>> expected;  // (index, count), most drawn first
    };
    const Case cases[] = {
        {"a repeat is one cell with its count", 3, 5, {0.0f, 0.9f, 0.0f}, {{1, 2}, {4, 1}}},
        {"ties keep the first-drawn order", 2, 5, {0.6f, 0.1f}, {{3, 1}, {1, 1}}},
        {"two rows: only the second drops", 3, 2, {0.0f, 0.5f, 0.99f}, {{1, 3}}},
        {"a table of one row drops nothing", 2, 1, {0.5f}, {}},
        {"an empty table drops nothing", 1, 0, {0.5f}, {}},
        {"no draws", 0, 5, {0.5f}, {}},
    };
    for (const Case& c : cases) {
        std::size_t at = 0;
        auto uniform = [&] { return c.u[std::min(at++, c.u.size() - 1)]; };
        EXPECT_EQ(SettlementRewards::DrawEquips(c.draws, c.tableSize, uniform), c.expected) << c.name;
    }
    // Every draw in draw order, whatever the cells' order (the drawn-equipment list).
    std::size_t draw = 0;
    const std::vector<float> drawU = {0.9f, 0.0f, 0.0f};
    std::vector<int> drawn;
    EXPECT_EQ(SettlementRewards::DrawEquips(
                  3, 5, [&] { return drawU[draw++]; }, &drawn),
              (std::vector<std::pair<int, int>>{{1, 2}, {4, 1}}));
    EXPECT_EQ(drawn, (std::vector<int>{4, 1, 1}));
    std::size_t at = 0;
    const std::vector<float> u = {0.0f, 0.999f, 0.5f};
    EXPECT_EQ(SettlementRewards::DrawBluePrints(3, [&] { return u[at++]; }), (std::vector<int>{1, 6, 4}));
}

}  // namespace
