// The battle result's reward rules as tables of cases: the chapter reward scaled on a loss, the equipment
// bonuses on coins and blueprints, the key drops from one shared roll, and the equipment draw (repeats
// counted in one cell, the first row never drops, a table of one row or fewer drops nothing).
#include <gtest/gtest.h>

#include <limits>

#include "GameMain/Scripts/UI/UIBattle/SettlementRewards.h"
#include "platform/core/Log.h"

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
        {"a count with trailing letters or no finite number is unreadable",
         "1_1_12x|1_3_inf|2_0_2",
         true,
         1,
         1,
         {{RewardType::BluePrint, 2}}},
        {"a kind counts once", "1_1_100|1_1_300", true, 1, 1, {{RewardType::Coin, 100}}},
        {"a loss in the one wave of a chapter keeps it all",
         "1_1_100",
         false,
         1,
         1,
         {{RewardType::Coin, 100}}},
        {"a loss with no waves known keeps nothing",
         "1_1_100|1_3_7",
         false,
         1,
         0,
         {{RewardType::Coin, 0}, {RewardType::Exp, 0}}},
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
        {100, 0.25f, 125, 125},
        {5, 0.1f, 6, 6},
        {5, 0, 5, 5},
        {0, 0.5f, 0, 0},
        {1, -1.0f, 0, 0},
        {10.2f, 0, 11, 11},
        // A bonus that is no number (a broken record) pays nothing rather than a guess.
        {100, std::numeric_limits<float>::infinity(), 0, 0},
        {100, std::numeric_limits<float>::quiet_NaN(), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettlementRewards::CoinReward(c.count, c.bonus), c.coins) << c.count << " " << c.bonus;
        EXPECT_EQ(SettlementRewards::BluePrintDraws(c.count, c.bonus), c.blueprints)
            << c.count << " " << c.bonus;
    }
    EXPECT_EQ(SettlementRewards::EquipDraws(0.3f), 1);
    EXPECT_EQ(SettlementRewards::EquipDraws(0), 0);
}

// A bonus of whole percents pays the whole result a player works out, for every amount: the bonus made as
// the equipment makes it (each piece percent / 100 in float, the pieces added one by one), the coins and
// the blueprint draws rounded up from the exact product.
TEST(SettlementRewardsTable, WholePercentBonusesPayWhatThePercentSays) {
    const int amounts[] = {1, 3, 5, 6, 7, 10, 33, 99, 100, 101, 250, 999, 1000, 12345, 100000};
    const std::vector<std::vector<int>> bonuses = {{0},          {1},
                                                   {5},          {7},
                                                   {10},         {15},
                                                   {20},         {25},
                                                   {30},         {33},
                                                   {35},         {50},
                                                   {60},         {70},
                                                   {99},         {100},
                                                   {150},        {10, 10},
                                                   {5, 15},      {7, 13},
                                                   {20, 20, 20}, {3, 3, 3, 3, 3, 5},
                                                   {12, 8},      {1, 2, 3, 4, 5, 6, 9}};
    for (const auto& pieces : bonuses) {
        float bonus = 0;
        int percent = 0;
        for (int piece : pieces) {
            bonus += static_cast<float>(piece) / 100;
            percent += piece;
        }
        for (int amount : amounts) {
            const int expected = (amount * (100 + percent) + 99) / 100;
            EXPECT_EQ(SettlementRewards::CoinReward(static_cast<float>(amount), bonus), expected)
                << amount << " coins at " << percent << " %";
            EXPECT_EQ(SettlementRewards::BluePrintDraws(static_cast<float>(amount), bonus), expected)
                << amount << " blueprints at " << percent << " %";
        }
    }
    EXPECT_EQ(SettlementRewards::CoinReward(100, 0.2f), 120) << "not 121";
    EXPECT_EQ(SettlementRewards::BluePrintDraws(5, 0.2f), 6) << "not 7";
    EXPECT_EQ(SettlementRewards::CoinReward(100, 0.125f), 113) << "hundredths of a percent count";
    EXPECT_EQ(SettlementRewards::CoinReward(10.2f, 0), 11) << "a fractional count still rounds up";
}

// Key bonuses in percent whose pieces add up to whole hundreds give exactly that many keys, whatever the
// roll; the float sum of the pieces lands a hair off the hundred.
TEST(SettlementRewardsTable, KeyBonusesOfWholeHundredsGiveThatManyKeys) {
    struct Case {
        std::vector<float> pieces;
        float r;
        int keys;
    };
    const Case cases[] = {
        {{0.3f, 64.3f, 35.4f}, 0.0f, 1},         // the float sum is 100.0000076
        {{0.1f, 84.7f, 15.2f}, 0.99999994f, 1},  // the float sum is 99.9999924
        {{100}, 0.0f, 1},
        {{60.5f, 90.5f}, 0.0f, 2},  // 151 %: one more for a roll below 0.51
        {{60.5f, 90.5f}, 0.52f, 1},
        {{12.5f}, 0.124f, 1},
        {{12.5f}, 0.125f, 0},
    };
    for (const Case& c : cases) {
        float bonus = 0;
        for (float piece : c.pieces) bonus += piece;
        EXPECT_EQ(SettlementRewards::KeyDrops(bonus, 0, c.r).first, c.keys) << bonus << " % r " << c.r;
        EXPECT_EQ(SettlementRewards::KeyDrops(0, bonus, c.r).second, c.keys) << bonus << " % r " << c.r;
    }
}

TEST(SettlementRewardsTable, KeyDropsShareOneRoll) {
    struct Case {
        float epic, rare, r;
        int epicKeys, rareKeys;
    };
    const Case cases[] = {
        {150, 30, 0.4f, 2, 0},
        {150, 30, 0.2f, 2, 1},
        {0, 0, 0.0f, 0, 0},
        {100, 200, 0.99f, 1, 2},
        {50, 50, 0.5f, 0, 0},
        {50, 50, 0.49f, 1, 1},
        {-20, 0, 0.0f, 0, 0},
        // Below one percent the chance still counts.
        {0.5f, 1, 0.004f, 1, 1},
        {0.5f, 1, 0.006f, 0, 1},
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
    // A draw of 1, past the end of [0, 1), still lands on the last row.
    EXPECT_EQ(SettlementRewards::DrawBluePrints(1, [] { return 1.0f; }), (std::vector<int>{6}));
    EXPECT_EQ(SettlementRewards::DrawEquips(1, 5, [] { return 1.0f; }),
              (std::vector<std::pair<int, int>>{{4, 1}}));
}

// A skipped chapter entry says why, once; an equipment draw of nothing says nothing, whatever the table.
TEST(SettlementRewardsTable, SkippedEntriesAreLoggedAndNoDrawLogsNothing) {
    plat::LogCapture log;
    EXPECT_EQ(SettlementRewards::ParseRewardData("1_1|9_9_9|1_3_5", true, 1, 1),
              (Rewards{{RewardType::Exp, 5}}));
    EXPECT_EQ(log.Count("Chapter reward entry '1_1' is skipped: it needs kind_sub_count"), 1);
    EXPECT_EQ(log.Count("Chapter reward entry '9_9_9' is skipped: unknown kind or count"), 1);
    EXPECT_EQ(log.Lines().size(), 2u);
    log.Clear();
    EXPECT_TRUE(SettlementRewards::DrawEquips(0, 1, [] { return 0.5f; }).empty());
    EXPECT_TRUE(log.Lines().empty()) << "no draw asks nothing of the table";
    EXPECT_TRUE(SettlementRewards::DrawEquips(1, 1, [] { return 0.5f; }).empty());
    EXPECT_EQ(log.Count("The equipment table has 1 row(s): no equipment can drop"), 1);
}

}  // namespace
