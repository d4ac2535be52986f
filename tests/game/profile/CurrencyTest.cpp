/*
 * Checks how the profile changes its counters and what it tells the outside world about it. A
 * change updates the stored value, may send a resource event to the analytics file and may raise a
 * game event, and the tests compare all three. Counters treat a loss beyond the balance in two
 * ways: most here stop at 0, while keys refuse the change. The last test covers login days, which
 * depend on a clock set by the test.
 */
#include "ProfileFixtures.h"

#include "platform/core/Log.h"

namespace profile_test {
namespace {

// Gems, hero tokens and blueprints are floored at 0, and analytics hears the amount actually spent.
TEST_F(ProfileTest, FlooredCurrenciesReportWhatReallyChanged) {
    // The same start and delta are applied to gems, hero tokens, blueprints and unlock cards, so
    // one row states the rule for all four.
    struct Case {
        int start;
        int delta;
        int after;
        const char* flow;  // nullptr: nothing sent
        float amount;
    };
    // The reported amount is the difference between the balance before and after. For 30 and -50
    // the balance stops at 0, so 30 is sent and not 50; for 0 and -5 the difference is 0 and
    // nothing is sent.
    const Case cases[] = {
        {30, -50, 0, "Sink", 30},  // spending beyond the balance reports the 30 that were there
        {30, -10, 20, "Sink", 10}, {30, 25, 55, "Source", 25},
        {30, 0, 30, nullptr, 0},   {0, -5, 0, nullptr, 0},  // nothing there, nothing spent
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.delta);
        // File and event list start empty for each row, since the checks below count entries and
        // read them by position.
        std::filesystem::remove(AnalyticsPath());
        analytics->SetClient(std::make_unique<FileAnalyticsClient>(AnalyticsPath()));
        services->events.clear();
        user().gem = c.start;
        user().heroTokenNum = c.start;
        user().bluePrintDic.Set(BluePrintType::Ring, static_cast<float>(c.start));
        player->AddGem(c.delta, "Shop", "ShopBuy", true);
        player->AddHeroToken(c.delta, "Hero", "Upgrade", true);
        player->AddBluePrint(static_cast<float>(c.delta), BluePrintType::Ring, "Equip", "Upgrade", false);
        EXPECT_EQ(user().gem, c.after);
        EXPECT_EQ(user().heroTokenNum, c.after);
        EXPECT_EQ(user().bluePrintDic.At(BluePrintType::Ring), static_cast<float>(c.after));
        auto sent = AnalyticsEvents("resource");
        if (!c.flow) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 3u);
            const char* currencies[] = {"Gem", "HeroToken", "BluePrint"};
            // The events arrive in the order of the three calls above, so the index picks the
            // currency.
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(sent[i]["flow"], c.flow);
                EXPECT_EQ(sent[i]["currency"], currencies[i]);
                EXPECT_EQ(sent[i]["amount"].get<float>(), c.amount);
            }
            EXPECT_EQ(sent[0]["itemType"], "Shop");
            EXPECT_EQ(sent[0]["itemId"], "ShopBuy");
        }
        // The gem event carries the counts before and after the floor, and fires for a zero change too.
        ASSERT_EQ(services->Count("diamond"), 1);
        // The gem event carries both counts, such as "diamond 30 0" for the first row, while the
        // token event carries only the new one.
        EXPECT_EQ(services->events[0], "diamond " + std::to_string(c.start) + " " + std::to_string(c.after));
        EXPECT_EQ(services->events[1], "heroToken " + std::to_string(c.after));
        // Unasked, neither fires; hero unlock cards floor and report the same way and fire nothing.
        services->events.clear();
        player->AddGem(0, "Shop", "ShopBuy", false);
        player->AddHeroToken(0, "Hero", "Upgrade", false);
        EXPECT_TRUE(services->events.empty());
        // The file already holds the events of the first three currencies, so it is reset before
        // the card event is counted.
        std::filesystem::remove(AnalyticsPath());
        analytics->SetClient(std::make_unique<FileAnalyticsClient>(AnalyticsPath()));
        user().heroUnlockCardDic.Set(4, c.start);
        player->AddHeroUnlockCard(4, c.delta, "Shop", "ShopBuy", true);
        EXPECT_EQ(user().heroUnlockCardDic.At(4), c.after);
        auto cards = AnalyticsEvents("resource");
        ASSERT_EQ(cards.size(), c.flow ? 1u : 0u);
        if (c.flow) {
            EXPECT_EQ(cards[0]["flow"], c.flow);
            EXPECT_EQ(cards[0]["currency"], "UnlockCard");
            EXPECT_EQ(cards[0]["amount"].get<float>(), c.amount);
        }
        EXPECT_TRUE(services->events.empty());
    }
}

// A key loss larger than the balance is rejected as a whole and logged as an error; it is not cut
// down to what is there. Reaching exactly 0 is allowed, as the -2 on a balance of 2 shows.
TEST_F(ProfileTest, KeysRefuseToGoBelowZeroWithTheErrorText) {
    user().rareKey = 2;
    user().epicKey = 1;
    plat::LogCapture log;
    player->AddRareKey(-3);
    player->AddEpicKey(-2);
    EXPECT_EQ(user().rareKey, 2);
    EXPECT_EQ(user().epicKey, 1);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "AddRareKey: 2 += -3 < 0"));
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "AddEpicKey: 1 += -2 < 0"));
    player->AddRareKey(-2);
    EXPECT_EQ(user().rareKey, 0);
}

// The sum 6e38 is beyond the largest float, about 3.4e38, so the float side becomes infinite while
// the big integer side still holds the exact double. Both parts have to be kept up to date on
// every change.
TEST_F(ProfileTest, CoinsAndBallsUseBigNumbers) {
    user().coinNum = BIorF(3e38f);
    player->AddCoin(BIorF(3e38f), "Battle", "Reward", true);
    EXPECT_TRUE(std::isinf(user().coinNum.f));
    EXPECT_EQ(user().coinNum.bi, plat::BigInteger::FromFloat(3e38f) * plat::BigInteger(2));
    EXPECT_EQ(services->Count("coin"), 1);
    // Reporting uses the delta, so a loss of 5 is sent as 5 even though the balance no longer fits
    // a float.
    player->AddCoin(BIorF(-5.0f), "Upgrade", "AttrUpgrade", false);
    auto sent = AnalyticsEvents("resource");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["flow"], "Sink");
    EXPECT_EQ(sent[1]["amount"].get<float>(), 5.0f);
    EXPECT_EQ(sent[1]["currency"], "Gold");

    user().ballNum = BIorF(10);
    player->AddBall(BIorF(-25));
    // 10 - 25 stops at 0, and both the float and the integer part have to show it.
    EXPECT_EQ(user().ballNum.f, 0.0f);
    EXPECT_TRUE(user().ballNum.bi.IsZero());
}

// A first gain on a key that is not in the dictionary creates the entry with that amount. A later
// loss stops at 0, as with 5 - 9 for the hero card.
TEST_F(ProfileTest, CountersOnMissingKeysAddTheKey) {
    player->AddHeroCard(7, 5);
    player->AddHeroUnlockCard(7, 3, "Shop", "ShopBuy");
    player->AddBluePrint(4, BluePrintType::Shoes, "Shop", "ShoesBluePrint", false);
    EXPECT_EQ(user().heroCardDic.At(7), 5);
    EXPECT_EQ(user().heroUnlockCardDic.At(7), 3);
    EXPECT_EQ(user().bluePrintDic.At(BluePrintType::Shoes), 4.0f);
    player->AddHeroCard(7, -9);
    EXPECT_EQ(user().heroCardDic.At(7), 0);

    player->AddItem(EnumItemType::Noad, 2);
    player->AddItem(EnumItemType::Noad, -1);
    EXPECT_EQ(player->GetItemCount(EnumItemType::Noad), 1);
    // Both the gain and the loss raise an item event.
    EXPECT_EQ(services->Count("item 28"), 2);
    player->AddItem(5, -3);  // a missing entry is only made by a gain
    EXPECT_EQ(player->GetItemNum(5), 0);
    EXPECT_FALSE(user().DicItem.ContainsKey(5));
    player->AddItem(5, 4);
    player->AddItem(5, -9);
    EXPECT_EQ(player->GetItemNum(5), 0);
    player->AddItem(6, 1);  // the smallest gain makes the entry
    EXPECT_EQ(player->GetItemNum(6), 1);

    // The asked event is raised even for a loss that is floored at 0.
    player->AddTicketSkipAd(-1, true);
    EXPECT_EQ(user().ticketSkipAd, 0);
    EXPECT_EQ(services->Count("ticket"), 1);
}

// Login days count calendar dates, not days of the month.
TEST_F(ProfileTest, LoginDaysCountCalendarDates) {
    // A second visit 31 days later, on the same day of the month, counts as a new login day but
    // adds only one, giving 2. Two visits within one date stay at 1, however many hours lie
    // between them.
    struct Case {
        plat::DateTime first, second;
        int days;
    };
    const Case cases[] = {
        {plat::DateTime(2026, 3, 5, 9, 0, 0), plat::DateTime(2026, 4, 5, 9, 0, 0), 2},
        {plat::DateTime(2026, 3, 5, 9, 0, 0), plat::DateTime(2026, 3, 6, 9, 0, 0), 2},
        {plat::DateTime(2026, 3, 5, 0, 0, 1), plat::DateTime(2026, 3, 5, 23, 59, 0), 1},
    };
    for (const auto& c : cases) {
        // A new profile for each row makes the day count and the visit list start over.
        player = MakePlayer();
        // The row's times are local, while the clock is set in UTC. Converting them keeps the
        // local dates as written in any time zone.
        SetUtcNow(c.first.SpecifyKind(plat::DateTimeKind::Local).ToUniversalTime());
        player->UpdateUserActualVisitTimeStamp();
        SetUtcNow(c.second.SpecifyKind(plat::DateTimeKind::Local).ToUniversalTime());
        player->UpdateUserActualVisitTimeStamp();
        EXPECT_EQ(user().loginDays, c.days);
        // Each visit is recorded, even when it adds no login day.
        EXPECT_EQ(user().UserActualVisitTimeStamp.size(), 2u);
        EXPECT_EQ(user().Date.Date(), c.second.Date());
    }
}

}  // namespace
}  // namespace profile_test
