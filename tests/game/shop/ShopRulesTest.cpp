#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "GameMain/Scripts/UI/UIShop/ChestRoll.h"
#include "GameMain/Scripts/UI/UIShop/DailyShopDraw.h"
#include "GameMain/Scripts/UI/UIShop/ShopClock.h"
#include "GameMain/Scripts/UI/UIShop/ShopFlyRoutine.h"
#include "GameMain/Scripts/UI/UIShop/UIShopBulkSaleCell.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

using namespace Varnel;
using Offer = DailyShopDraw::Offer;

namespace {
DailyShopDraw::Roll Fixed(std::vector<int> draws) {
    auto left = std::make_shared<std::vector<int>>(std::move(draws));
    return [left](int total) {
        int r = left->front();
        left->erase(left->begin());
        EXPECT_LT(r, total);
        return r;
    };
}
}  // namespace

// Total weights 3 and 1: r 0..2 picks the first, r 3 the second, whose amount index is found with r 0.
TEST(DailyShopDraw, WeightedPickAndAmountIndex) {
    const Offer a{1, {1}, {{5, 2}, {10, 1}}};
    const Offer b{2, {1}, {{7, 1}}};
    struct Case {
        int r;
        int id;
        int amountIndex;
    } cases[] = {{0, 1, 0}, {1, 1, 0}, {2, 1, 1}, {3, 2, 0}};
    for (const Case& c : cases) {
        auto pick = DailyShopDraw::SelectRandomItemFromSlot({&a, &b}, Fixed({c.r}));
        EXPECT_EQ(pick.id, c.id) << c.r;
        EXPECT_EQ(pick.amountIndex, c.amountIndex) << c.r;
    }
    const Offer zero1{3, {1}, {{1, 0}}}, zero2{4, {1}, {{1, 0}}};
    EXPECT_EQ(DailyShopDraw::SelectRandomItemFromSlot({&zero1, &zero2}, Fixed({})).id, -1)
        << "weights 0 and 0 give no offer and draw nothing";
    EXPECT_EQ(DailyShopDraw::SelectRandomItemFromSlot({&zero1, &zero2}, Fixed({})).amountIndex, 0);
    EXPECT_EQ(DailyShopDraw::GetWeightIndex(a, 99), 1) << "past every entry: the last";

    // A lone offer of weight 1 is still drawn (the roll answers 0 of 1).
    const Offer one{5, {1}, {{3, 1}}};
    auto lone = DailyShopDraw::SelectRandomItemFromSlot({&one}, Fixed({0}));
    EXPECT_EQ(lone.id, 5);
    EXPECT_EQ(lone.amountIndex, 0);

    // Entries of weight 0 or below are never chosen and take no share of the draw.
    const Offer gaps{6, {1}, {{5, 1}, {10, 0}, {15, -4}, {20, 2}}};
    EXPECT_EQ(DailyShopDraw::TotalWeight(gaps), 3);
    const int indexOf[] = {0, 3, 3};
    for (int r = 0; r < 3; ++r) EXPECT_EQ(DailyShopDraw::GetWeightIndex(gaps, r), indexOf[r]) << r;
}

// An offer listed in several slots is drawn at most once; the first slot takes it, slots without a
// candidate give none.
TEST(DailyShopDraw, NoOfferTwiceAndEmptySlotsSkipped) {
    const std::vector<Offer> offers = {{10, {1, 2}, {{1, 5}}}, {20, {2}, {{1, 5}}}, {30, {4}, {{1, 0}}}};
    auto picks = DailyShopDraw::SelectRandomDailyShopItems(offers, 6, Fixed({0, 0}));
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[0].id, 10);
    EXPECT_EQ(picks[1].id, 20) << "slot 2 has only 20 left";
    EXPECT_TRUE(DailyShopDraw::SelectRandomDailyShopItems(offers, 0, Fixed({})).empty());

    // The last slot is filled too, and the slot of an offer that draws nothing stays empty.
    const std::vector<Offer> lastSlot = {{40, {3}, {{1, 0}}}, {50, {6}, {{8, 1}}}};
    auto last = DailyShopDraw::SelectRandomDailyShopItems(lastSlot, 6, Fixed({0}));
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].id, 50);
    EXPECT_EQ(last[0].amountIndex, 0);
}

// Over many seeded draws the offer of one slot follows its total weight and the amount its entry weight.
TEST(DailyShopDraw, RatesFollowTheWeights) {
    const Offer a{1, {1}, {{5, 50}, {10, 30}, {20, 20}}};
    const Offer b{2, {1}, {{1, 100}}};
    plat::Random random(12345);
    std::map<std::pair<int, int>, int> seen;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        auto pick = DailyShopDraw::SelectRandomItemFromSlot(
            {&a, &b}, [&](int total) { return random.Range(0, total); });
        ++seen[{pick.id, pick.amountIndex}];
    }
    const std::pair<std::pair<int, int>, double> expected[] = {
        {{1, 0}, 0.25}, {{1, 1}, 0.15}, {{1, 2}, 0.10}, {{2, 0}, 0.50}};
    for (const auto& [key, share] : expected)
        EXPECT_NEAR(seen[key] / static_cast<double>(n), share, 0.015) << key.first << "/" << key.second;
}

// Quality by the running sum of the rates; an r past the sum takes the last entry.
TEST(ChestRoll, QualityForTheRoll) {
    const std::vector<std::pair<int, int>> rates = {{1, 50}, {2, 35}, {3, 15}};
    const std::vector<std::pair<int, int>> short90 = {{1, 50}, {2, 40}};
    struct Case {
        const std::vector<std::pair<int, int>>* rates;
        float r;
        int quality;
    } cases[] = {{&rates, 0, 1},     {&rates, 50, 1},  {&rates, 50.5f, 2}, {&rates, 85, 2},
                 {&rates, 85.1f, 3}, {&rates, 100, 3}, {&short90, 95, 2}};
    for (const Case& c : cases) EXPECT_EQ(ChestRoll::QualityFor(*c.rates, c.r), c.quality) << c.r;
    EXPECT_EQ(ChestRoll::QualityFor({}, 50), 1) << "no rates: the lowest quality";
}

namespace {
struct Counter {
    int value = 10;
    int times = 10;
    ChestRoll::Guarantee Epic() {
        return {true, [this] { return value = std::max(0, value - 1); }, [this] { value = times; }};
    }
};
ChestRoll::Source SourceOf(plat::Random& random) {
    return {[&random] { return random.ValueInclusive() * 100.0f; },
            [&random](int count) { return random.Range(0, count); }};
}
}  // namespace

// Every tenth epic equipment is at least purple and the counter starts over; a better roll stays; every
// equipment row is drawn, the first one too; qualities follow the chest's rates.
TEST(ChestRoll, GuaranteeAndRatesOverManyRolls) {
    const std::vector<std::pair<int, int>> epic = {{3, 60}, {4, 30}, {5, 10}};
    const std::vector<int> ids = {101, 102, 103};
    plat::Random random(99);
    Counter counter;
    auto rolled = ChestRoll::Roll(10, epic, ids, counter.Epic(), SourceOf(random));
    ASSERT_EQ(rolled.size(), 10u);
    EXPECT_GE(rolled[9].quality, 4) << "the tenth is guaranteed";
    EXPECT_EQ(counter.value, 10) << "and the counter starts over";

    // A roll of 5 at the guaranteed position stays 5.
    Counter atOne;
    atOne.value = 1;
    ChestRoll::Source high{[] { return 100.0f; }, [](int) { return 0; }};
    EXPECT_EQ(ChestRoll::Roll(1, epic, ids, atOne.Epic(), high)[0].quality, 5) << "the guarantee only raises";

    const std::vector<std::pair<int, int>> rare = {{1, 50}, {2, 35}, {3, 15}};
    std::map<int, int> qualities, equips;
    const int n = 30000;
    for (const auto& e : ChestRoll::Roll(n, rare, ids, {}, SourceOf(random))) {
        ++qualities[e.quality];
        ++equips[e.id];
    }
    EXPECT_NEAR(qualities[1] / double(n), 0.50, 0.015);
    EXPECT_NEAR(qualities[2] / double(n), 0.35, 0.015);
    EXPECT_NEAR(qualities[3] / double(n), 0.15, 0.015);
    for (int id : ids) EXPECT_NEAR(equips[id] / double(n), 1.0 / 3, 0.015) << "row " << id;

    std::set<int> single;
    for (const auto& e : ChestRoll::Roll(5, rare, {101}, {}, SourceOf(random))) single.insert(e.id);
    EXPECT_EQ(single, std::set<int>{101}) << "one equipment row still draws";
    {
        plat::LogCapture log;
        EXPECT_TRUE(ChestRoll::Roll(3, rare, {}, {}, SourceOf(random)).empty());
        EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "A key chest has no equipment to draw from"));
    }

    // With every roll the lowest, exactly the tenth equipment is raised to purple, each one of level 1; a
    // draw outside the rows takes the nearest row.
    Counter low;
    int draw = 0;
    const int draws[] = {0, 1, 2, 3, -1, 7, 0, 1, 2, 0};
    ChestRoll::Source lowest{[] { return 0.0f; }, [&](int) { return draws[draw++]; }};
    auto ten = ChestRoll::Roll(10, epic, ids, low.Epic(), lowest);
    ASSERT_EQ(ten.size(), 10u);
    const int expectedIds[] = {101, 102, 103, 103, 101, 103, 101, 102, 103, 101};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ten[i].quality, i == 9 ? 4 : 3) << i;
        EXPECT_EQ(ten[i].level, 1) << i;
        EXPECT_EQ(ten[i].id, expectedIds[i]) << i;
    }
    EXPECT_EQ(low.value, 10);
}

// A day is later only by its calendar date: across midnight it opens, a clock set back never does.
TEST(ShopClock, LaterDayAcrossMidnightAndClockSetBack) {
    const plat::DateTime lastEvening(2026, 3, 31, 23, 59, 59);
    struct Case {
        plat::DateTime now;
        bool later;
    } cases[] = {{plat::DateTime(2026, 3, 31, 23, 59, 59), false},
                 {plat::DateTime(2026, 4, 1, 0, 0, 0), true},
                 {plat::DateTime(2026, 3, 31, 0, 0, 1), false},
                 {plat::DateTime(2026, 3, 29, 12, 0, 0), false},
                 {plat::DateTime(2027, 1, 1, 0, 0, 0), true}};
    for (const Case& c : cases)
        EXPECT_EQ(ShopClock::IsLaterDay(c.now, lastEvening), c.later) << c.now.Ticks();
    EXPECT_TRUE(ShopClock::IsLaterDay(ShopClock::NetToday(), plat::DateTime::MinValue()));
}

// A gain of 20 over 6 icons steps by 4; the fifth icon reaches the target and is the last, the sixth
// repeats the target.
TEST(ShopFlyRoutine, StepsEndAtTheCounter) {
    auto steps = ShopFlyRoutine::Steps(20, 6, 120);
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].from, 100);
    EXPECT_EQ(steps[0].to, 104);
    EXPECT_FALSE(steps[3].isLast);
    EXPECT_EQ(steps[4].to, 120);
    EXPECT_TRUE(steps[4].isLast);
    EXPECT_EQ(steps[5].from, 120);
    EXPECT_EQ(steps[5].to, 120);
    EXPECT_TRUE(ShopFlyRoutine::Steps(20, 0, 120).empty());

    // Every step of a few gains, in order: (from, to, last).
    using S = std::tuple<std::int64_t, std::int64_t, bool>;
    struct Case {
        int gain, icons;
        std::int64_t now;
        std::vector<S> steps;
    } cases[] = {
        {20,
         6,
         120,
         {{100, 104, false},
          {104, 108, false},
          {108, 112, false},
          {112, 116, false},
          {116, 120, true},
          {120, 120, true}}},
        {7, 1, 50, {{43, 50, true}}},
        {5, 2, 5, {{0, 3, false}, {3, 5, true}}},
    };
    for (const Case& c : cases) {
        std::vector<S> got;
        for (const auto& s : ShopFlyRoutine::Steps(c.gain, c.icons, c.now))
            got.emplace_back(s.from, s.to, s.isLast);
        EXPECT_EQ(got, c.steps) << c.gain << " over " << c.icons;
    }
}

// Random blueprints: kinds in the order of their first draw, exactly as many as the amount (rounded up).
TEST(DailyShopCell, RandomBlueprintsCountEveryDraw) {
    std::vector<int> kinds = {4, 1, 4};
    size_t i = 0;
    EXPECT_EQ(UIShopBulkSaleCell::GetRandomBluePrintItem(3, [&] { return kinds[i++]; }), "2_4_2|2_1_1");
    i = 0;
    kinds = {2, 2, 2};
    EXPECT_EQ(UIShopBulkSaleCell::GetRandomBluePrintItem(2.2f, [&] { return kinds[i++]; }), "2_2_3");
}
