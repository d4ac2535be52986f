// The card pick's offer and price rules, as a table of cases: which cards are candidates, which are
// affordable, which the near-price draw must or must not offer, the roll offer's ad card and slot order,
// the discount and the re-roll prices. Each offer case runs with many random sequences, so "always"
// and "never" are checked and not one lucky draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "GameMain/Scripts/Definition/Constant.h"
#include "GameMain/Scripts/UI/UIBattle/CardPickOffer.h"
#include "platform/framework/config/ConfigManager.h"

using namespace Varnel;

namespace {

struct OfferCase {
    const char* name;
    std::vector<CardPickCard> table;
    std::vector<int> heroCards;  // empty: every card of the table
    float balls;
    bool roll;             // refresh_buff_k1 forces a roll offer (1) or a plain one (0)
    bool offer;            // an offer can be drawn
    std::set<int> always;  // in every offer
    std::set<int> never;   // in no offer
    int adCard;            // the unaffordable card behind the last slot's ad button (0: none)
};

CardPickCard Card(int id, float cost, int weight = 100, int level = 0, int maxLevel = 3) {
    return {id, cost, level, maxLevel, weight};
}

const OfferCase kOfferCases[] = {
    {"balls 0: only free cards are affordable, three are needed",
     {Card(1, 0), Card(2, 0), Card(3, 10), Card(4, 20)},
     {},
     0,
     false,
     false,
     {},
     {},
     0},
    {"balls 0 with three free cards",
     {Card(1, 0), Card(2, 0), Card(3, 0), Card(4, 20)},
     {},
     0,
     false,
     true,
     {1, 2, 3},
     {4},
     0},
    {"the closest group fills the offer: three of cost 100, not the one of 60",
     {Card(1, 100), Card(2, 60), Card(3, 100), Card(4, 100)},
     {},
     100,
     false,
     true,
     {1, 3, 4},
     {2},
     0},
    {"the nearest price is always offered, the others by weight",
     {Card(1, 40), Card(2, 80), Card(3, 95), Card(4, 80)},
     {},
     100,
     false,
     true,
     {3},
     {},
     0},
    {"gaps within 0.001 are one group",
     {Card(1, 99.9995f), Card(2, 100), Card(3, 99.9991f), Card(4, 10)},
     {},
     100,
     false,
     true,
     {1, 2, 3},
     {4},
     0},
    {"a weight-0 card is never drawn while others remain",
     {Card(1, 50), Card(2, 50, 0), Card(3, 50), Card(4, 50), Card(5, 50)},
     {},
     50,
     false,
     true,
     {},
     {2},
     0},
    {"a roll with every candidate affordable: three cards, no ad card",
     {Card(1, 10), Card(2, 20), Card(3, 30)},
     {},
     100,
     true,
     true,
     {1, 2, 3},
     {},
     0},
    {"a roll puts the unaffordable card behind the last slot's ad button",
     {Card(1, 10), Card(2, 500), Card(3, 30)},
     {},
     100,
     true,
     true,
     {1, 2, 3},
     {},
     2},
    {"a roll: a card costing exactly the balls is affordable, so no ad card",
     {Card(1, 10), Card(2, 100), Card(3, 30)},
     {},
     100,
     true,
     true,
     {1, 2, 3},
     {},
     0},
    {"every candidate at one price is one group",
     {Card(1, 10), Card(2, 10), Card(3, 10)},
     {},
     100,
     false,
     true,
     {1, 2, 3},
     {},
     0},
    {"a roll still needs two affordable cards",
     {Card(1, 10), Card(2, 500), Card(3, 300)},
     {},
     100,
     true,
     false,
     {},
     {},
     0},
    {"a card at its maximum is never offered; MaxLevel 0 always is",
     {Card(1, 10, 100, 3, 3), Card(2, 10, 100, 0, 0), Card(3, 10), Card(4, 10)},
     {},
     100,
     false,
     true,
     {2, 3, 4},
     {1},
     0},
    {"cards of other heroes are not candidates (the ultimate only when listed)",
     {Card(1, 10), Card(2, 10), Card(3, 10), Card(5001, 10)},
     {1, 2, 3},
     100,
     false,
     true,
     {1, 2, 3},
     {5001},
     0},
    {"with the ultimate unlocked it is a candidate in table order",
     {Card(1, 10), Card(5001, 90), Card(2, 10), Card(3, 10)},
     {1, 2, 3, 5001},
     100,
     false,
     true,
     {5001},
     {},
     0},
};

class CardPickOfferCases : public ::testing::TestWithParam<OfferCase> {};

TEST_P(CardPickOfferCases, OfferFollowsTheRules) {
    const OfferCase& c = GetParam();
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::mt19937 gen(seed);
        std::uniform_real_distribution<float> dist(0.0f, 1.0f);
        CardPickOffer offer;
        offer.refreshBuffK1 = c.roll ? 1.1f : 0.0f;
        offer.refreshBuffK2 = 0.5f;
        for (const auto& card : c.table) offer.currentUnitCardIds.push_back(card.id);
        if (!c.heroCards.empty()) offer.currentUnitCardIds = c.heroCards;
        const bool drawn = offer.CardAppearRule(c.table, c.balls, [&] { return dist(gen); });
        ASSERT_EQ(drawn, c.offer) << c.name;
        if (!drawn) {
            EXPECT_TRUE(offer.selectedCards.empty());
            EXPECT_FALSE(offer.isShowTheLastCardAdBtn);
            EXPECT_FALSE(offer.isShowGetAllBallButton);
            continue;
        }
        ASSERT_EQ(offer.selectedCards.size(), 3u) << c.name;
        std::set<int> shown(offer.selectedCards.begin(), offer.selectedCards.end());
        EXPECT_EQ(shown.size(), 3u) << c.name << ": a card is offered once";
        for (int id : c.always) EXPECT_TRUE(shown.count(id)) << c.name << ": card " << id << " seed " << seed;
        for (int id : c.never) EXPECT_FALSE(shown.count(id)) << c.name << ": card " << id << " seed " << seed;
        EXPECT_EQ(offer.isShowTheLastCardAdBtn, c.adCard != 0) << c.name;
        if (c.roll) {
            EXPECT_FALSE(offer.isShowGetAllBallButton) << c.name << ": a roll never shows get-all";
        }
        offer.AssignCardSkillIds();
        // Reversed: the last slot holds the first card drawn (the ad card of a roll offer).
        EXPECT_EQ(offer.cardSkillIds.at(2), offer.selectedCards[0]) << c.name;
        EXPECT_EQ(offer.cardSkillIds.at(1), offer.selectedCards[1]) << c.name;
        EXPECT_EQ(offer.cardSkillIds.at(0), offer.selectedCards[2]) << c.name;
        if (c.adCard) {
            EXPECT_EQ(offer.cardSkillIds.at(2), c.adCard) << c.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, CardPickOfferCases, ::testing::ValuesIn(kOfferCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The near-price draw by weight: the closest group first, then by weight among the rest; the running sum
// picks the first card that reaches x = total * u.
TEST(CardPickOfferDraw, WeightedDrawPicksTheCardWhoseRunningSumReachesTheDraw) {
    const CardPickOffer::CardCosts cheap = {{1, 40}, {2, 80}, {3, 95}, {4, 80}};
    auto weight = [](int id) { return id == 2 ? 300 : 100; };
    struct Draw {
        std::vector<float> u;
        std::vector<int> expected;
    };
    // Group {3}; the rest sorted by gap: 2 (w300), 4 (w100), 1 (w100) -> total 500.
    const Draw draws[] = {
        {{0.5f, 0.0f}, {3, 2}},   // x 0 takes the first card of the pool
        {{0.5f, 0.61f}, {3, 4}},  // x 305 passes 2's 300
        {{0.5f, 0.99f}, {3, 1}},
        {{0.0f, 0.59f, 0.99f}, {3, 2, 1}},  // 2 drawn (x 295), then total 200: x 198 -> 1
    };
    for (const Draw& d : draws) {
        std::size_t at = 0;
        auto uniform = [&] { return d.u[std::min(at++, d.u.size() - 1)]; };
        auto result = CardPickOffer::SelectCheapCardsByWeight(cheap, static_cast<int>(d.expected.size()), 100,
                                                              weight, uniform);
        std::vector<int> ids;
        for (auto& [id, cost] : result) ids.push_back(id);
        EXPECT_EQ(ids, d.expected);
    }
    EXPECT_TRUE(CardPickOffer::SelectCheapCardsByWeight(cheap, 0, 100, weight, [] { return 0.5f; }).empty());
    EXPECT_TRUE(CardPickOffer::SelectCheapCardsByWeight({}, 3, 100, weight, [] { return 0.5f; }).empty());
}

TEST(CardPickOfferPrices, DiscountAndReRollPrices) {
    struct PriceCase {
        float cost, discount, price;
    };
    const PriceCase prices[] = {
        {125, 0.2f, 100}, {100, 0, 100}, {100, -0.5f, 100}, {0, 0.3f, 0}, {80, 0.25f, 60}};
    for (const PriceCase& p : prices) EXPECT_FLOAT_EQ(CardPickOffer::Price(p.cost, p.discount), p.price);

    // A discount never makes an unaffordable card affordable in the draw: cost 125 > 120 balls.
    CardPickOffer offer;
    offer.refreshBuffK1 = 1.1f;
    offer.currentUnitCardIds = {1, 2, 3};
    const std::vector<CardPickCard> table = {Card(1, 125), Card(2, 10), Card(3, 20)};
    ASSERT_TRUE(offer.CardAppearRule(table, 120, [] { return 0.3f; }));
    EXPECT_TRUE(offer.isShowTheLastCardAdBtn);
    EXPECT_EQ(offer.selectedCards.front(), 1);

    // Re-rolls within one opening: free ones first, then 50, 100, 150 for the paid ones.
    struct RollRun {
        float freeRefreshes;
        std::vector<float> prices;
    };
    const RollRun runs[] = {{0, {50, 100, 150}}, {2, {0, 0, 50, 100}}};
    for (const RollRun& run : runs) {
        float freeLeft = run.freeRefreshes;
        int refreshTimes = 0;
        for (float expected : run.prices) {
            const float price = CardPickOffer::RefreshCost(freeLeft, refreshTimes);
            EXPECT_FLOAT_EQ(price, expected);
            if (freeLeft > 0)
                freeLeft -= 1;
            else
                ++refreshTimes;
        }
    }
    EXPECT_FLOAT_EQ(CardPickOffer::GetRefreshCost(2), 150);
}

// With the game's own configuration both special offers come up in play: a roll offer (an ad card in the
// last slot) now and then, and among the plain offers a share with the get-all button; never both at once.
TEST(CardPickOfferConfig, TheGamesConfigurationOffersRollsAndGetAllSometimes) {
    std::ifstream in(std::string(VARNEL_CONTENT_DIR) + "/Assets/GameMain/Configs/DefaultConfig.txt");
    ASSERT_TRUE(in) << "the staged configuration";
    std::stringstream text;
    text << in.rdbuf();
    plat::ConfigManager config;
    ASSERT_TRUE(config.ParseData(text.str()));
    const std::vector<CardPickCard> table = {Card(1, 10), Card(2, 20), Card(3, 30), Card(4, 40),
                                             Card(5, 500)};
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> dist(0.0f, 1.0f);
    const int openings = 1000;
    int rolls = 0, getAll = 0;
    for (int i = 0; i < openings; ++i) {
        CardPickOffer offer;
        offer.refreshBuffK1 = config.GetFloat(Constant::Config::RefreshBuffK1, 0.0f);
        offer.refreshBuffK2 = config.GetFloat(Constant::Config::RefreshBuffK2, 0.0f);
        offer.currentUnitCardIds = {1, 2, 3, 4, 5};
        ASSERT_TRUE(offer.CardAppearRule(table, 100, [&] { return dist(gen); }));
        EXPECT_FALSE(offer.isShowTheLastCardAdBtn && offer.isShowGetAllBallButton);
        rolls += offer.isShowTheLastCardAdBtn;
        getAll += offer.isShowGetAllBallButton;
    }
    EXPECT_GT(rolls, openings / 20) << "roll offers come up";
    EXPECT_LT(rolls, openings * 3 / 4) << "plain offers come up";
    EXPECT_GT(getAll, openings / 50) << "the get-all offer comes up";
    EXPECT_LT(getAll, openings / 2) << "get-all stays a treat";
}

// The edges of the draw: a running sum that meets the draw exactly, a gap of exactly the tolerance, the
// roll's ad card among several, a chance of exactly the threshold, and an offer object drawn again (as a
// re-roll does).
TEST(CardPickOfferDraw, EdgesOfTheDrawAndARedrawnOffer) {
    auto hundred = [](int) { return 100; };
    auto ids = [](const CardPickOffer::CardCosts& costs) {
        std::vector<int> out;
        for (const auto& [id, cost] : costs) out.push_back(id);
        return out;
    };
    // Two of weight 100 at one price, u 0.5: x = 100 is reached by the first card's sum.
    EXPECT_EQ(
        ids(CardPickOffer::SelectCheapCardsByWeight({{1, 50}, {2, 50}}, 1, 50, hundred, [] { return 0.5f; })),
        std::vector<int>{1});
    // A gap exactly GroupTolerance off the nearest is not in its group: card 1 alone is nearest.
    EXPECT_EQ(ids(CardPickOffer::SelectCheapCardsByWeight({{1, 0.001f}, {2, 0.0f}}, 1, 0.001f, hundred,
                                                          [] { return 0.99f; })),
              std::vector<int>{1});

    const std::vector<CardPickCard> table = {Card(1, 10), Card(2, 500), Card(3, 30), Card(4, 600),
                                             Card(5, 20)};
    CardPickOffer offer;
    offer.currentUnitCardIds = {1, 2, 3, 4, 5};
    // The roll's ad card is drawn among the unaffordable ones: u 0.9 of two takes the second.
    ASSERT_TRUE(offer.SelectRandomCards(true, table, 100, [] { return 0.9f; }));
    EXPECT_EQ(offer.selectedCards.front(), 4);
    EXPECT_TRUE(offer.isShowTheLastCardAdBtn);
    ASSERT_TRUE(offer.SelectRandomCards(true, table, 100, [] { return 0.1f; }));
    EXPECT_EQ(offer.selectedCards.front(), 2);
    // Drawn again with every candidate affordable: no ad card is left over from the roll before.
    ASSERT_TRUE(offer.SelectRandomCards(true, table, 1000, [] { return 0.1f; }));
    EXPECT_FALSE(offer.isShowTheLastCardAdBtn);
    // A chance of exactly refresh_buff_k1 is no roll: with k1 0 a draw of 0 gives the plain offer.
    offer.refreshBuffK1 = 0;
    offer.refreshBuffK2 = 0;
    ASSERT_TRUE(offer.CardAppearRule(table, 100, [] { return 0.0f; }));
    EXPECT_FALSE(offer.isShowTheLastCardAdBtn);
    for (int id : offer.selectedCards) EXPECT_TRUE(id != 2 && id != 4) << id << " is not affordable";
    // A plain offer with get-all, then a roll: the roll shows no get-all.
    offer.refreshBuffK2 = 1.0f;
    ASSERT_TRUE(offer.CardAppearRule(table, 100, [] { return 0.5f; }));
    EXPECT_TRUE(offer.isShowGetAllBallButton);
    offer.refreshBuffK1 = 1.1f;
    ASSERT_TRUE(offer.CardAppearRule(table, 100, [] { return 0.5f; }));
    EXPECT_FALSE(offer.isShowGetAllBallButton);
    EXPECT_TRUE(offer.isShowTheLastCardAdBtn);
}

}  // namespace
