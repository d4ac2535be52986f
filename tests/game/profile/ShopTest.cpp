/*
 * Plays the shop side of a player profile end to end: each test writes table rows, sets the clock
 * and the gem balance, claims through the player, then reads back gems, awards, log lines and
 * analytics. Claims go free first, then by ad, then for gems, and the order starts again with a
 * new day. Regular items count that day in local time, daily-shop offers in UTC. The row and offer
 * helpers return copies, so an offer has to be fetched again after its table is rewritten.
 */
#include "ProfileFixtures.h"
#include "platform/core/Log.h"

namespace profile_test {
namespace {

class ShopTest : public ProfileTest {
protected:
    void SetUp() override {
        // An override replaces the base SetUp, so it has to be called here before data and
        // services are used.
        ProfileTest::SetUp();
        // Item 7 has one free claim and one ad claim a day; after both it costs 50 gems.
        data.Reload<DRShopItem, DataShopItem>({{{"Id", "7"},
                                                {"Type", "1"},
                                                {"Item", "1_2_10"},
                                                {"Free", "1"},
                                                {"Ad", "1"},
                                                {"Price", "50"},
                                                {"TaponId", "shop_ad"}}});
        // Ads succeed unless a test turns this off.
        services->adAnswer = true;
    }
    // Local noon of a day, as the game clock reads it.
    void SetLocalDay(int year, int month, int day, int hour = 12) {
        // Converted to UTC because the clock is set in UTC, while the day under test is the local
        // one.
        SetUtcNow(plat::DateTime(year, month, day, hour, 0, 0, plat::DateTimeKind::Local).ToUniversalTime());
    }
    // The lookup is dereferenced unchecked, so the id must be in the loaded table.
    ShopItemData Row(int id) { return *data.Get<DataShopItem>().GetShopItemData(id); }
    // The daily-shop offer as the module holds it now.
    DailyShopData Offer(int id) { return *data.Get<DataDailyShop>().GetDailyShopData(id); }
    // Writes the one daily-shop offer `id` ("1_2" at a listed price of 100) and reloads the module.
    void WriteOffer(int id, int dailyFree, int discount, const std::string& amountWeight,
                    const std::string& totalPrice) {
        // Discount is taken off TotalPrice, not the listed Price: 30 percent of 1000 charges 700,
        // whatever the 100 says.
        data.Reload<DRDailyShop, DataDailyShop>({{{"Id", std::to_string(id)},
                                                  {"Item", "1_2"},
                                                  {"DailyFree", std::to_string(dailyFree)},
                                                  {"Price", "100"},
                                                  {"Discount", std::to_string(discount)},
                                                  {"AmountWeight", amountWeight},
                                                  {"TotalPrice", totalPrice}}});
    }
};

TEST_F(ShopTest, FreeThenAdThenGemsThenFreeAgainTheNextDay) {
    user().gem = 120;
    SetLocalDay(2026, 5, 1);
    auto info = player->GetShopItemInfo(7);
    struct Step {
        ClaimType kind;
        int gemsAfter;
    };
    const Step day1[] = {
        {ClaimType::Free, 120}, {ClaimType::Ad, 120}, {ClaimType::Diamond, 70}, {ClaimType::Diamond, 20}};
    for (const auto& s : day1) {
        // The kind is read before the claim, because claiming moves the item on to its next kind.
        EXPECT_EQ(player->GetShopItemClaimType(*info), s.kind);
        player->ClaimShopItem(Row(7));
        EXPECT_EQ(user().gem, s.gemsAfter);
    }
    player->ClaimShopItem(Row(7));  // 20 gems do not pay 50: nothing happens
    EXPECT_EQ(user().gem, 20);
    // Four claims went through; the refused fifth leaves no award, purchase line or event.
    EXPECT_EQ(services->awards.size(), 4u);
    EXPECT_EQ(services->Count("purchaseEnd 7 ok"), 4);
    EXPECT_EQ(AnalyticsEvents("design").size(), 4u);
    EXPECT_EQ(services->adPlacements, std::vector<std::string>{"shop_ad"});

    // The record fetched on the first day is still the live one, so it shows the new day without
    // another lookup.
    SetLocalDay(2026, 5, 2);
    EXPECT_EQ(player->GetShopItemClaimType(*info), ClaimType::Free);
}

TEST_F(ShopTest, AClockSetBackKeepsTheClaimUsed) {
    SetLocalDay(2026, 5, 10);
    auto info = player->GetShopItemInfo(7);
    player->ClaimShopItem(Row(7));
    plat::DateTime claimed = info->lastClaimFreeDate;
    SetLocalDay(2026, 5, 9);
    // The last claim, on the 10th, now lies in the future of the 9th and still counts as used;
    // otherwise turning the clock back would give free items.
    EXPECT_TRUE(info->IsTodayClaimedFreeItem());
    info->ClaimTodayFree();
    EXPECT_EQ(info->lastClaimFreeDate, claimed);  // never moves backwards
    EXPECT_EQ(player->GetShopItemClaimType(*info), ClaimType::Ad);
    SetLocalDay(2026, 5, 11);
    EXPECT_FALSE(info->IsTodayClaimedFreeItem());
    // The next free date counts from the stored claim, not from the current clock.
    EXPECT_EQ(info->GetNextFreeDate(), claimed.AddDays(1));
}

TEST_F(ShopTest, KeyChestsKeepTheirOwnClaimRecord) {
    EXPECT_NE(dynamic_cast<ShopChestInfo*>(player->GetShopItemInfo(9001).get()), nullptr);
    EXPECT_NE(dynamic_cast<ShopChestInfo*>(player->GetShopItemInfo(9002).get()), nullptr);
    EXPECT_EQ(dynamic_cast<ShopChestInfo*>(player->GetShopItemInfo(9003).get()), nullptr);
    // Asking twice must give the same object, or a claim made on one would be missing from the
    // other.
    EXPECT_EQ(player->GetShopItemInfo(9001), player->GetShopItemInfo(9001));
}

TEST_F(ShopTest, DailyShopFreeOncePerUtcDayAndDiscountedForGems) {
    WriteOffer(8001, 1, 30, "250_1|500_3", "1000");
    DailyShopData offer = Offer(8001);
    // The stored value is the zero-based index of the drawn amount: 1 picks 500_3, so 500 is
    // awarded.
    user().dailyShopItemDic.Set(8001, 1);
    user().gem = 1500;

    // One minute before the UTC day ends, so the free claim returns at midnight below.
    SetUtcNow(plat::DateTime(2026, 6, 1, 23, 59, 0, plat::DateTimeKind::Utc));
    EXPECT_EQ(player->GetDailyShopClaimType(offer), ClaimType::Free);
    player->ClaimDailyShopItem(offer, "");
    ASSERT_EQ(services->awards.size(), 1u);
    EXPECT_EQ(services->awards[0][0]->count.f, 500.0f);  // 1_2 with the drawn amount 500
    EXPECT_EQ(player->GetDailyShopClaimType(offer), ClaimType::Diamond);

    struct Discount {
        int percent;
        int cost;
    };
    for (auto d : {Discount{30, 700}, Discount{33, 670}, Discount{0, 1000}}) {
        // Reloading the table keeps today's free claim used, so every round is paid in gems: 1000
        // less 33 percent is 670.
        WriteOffer(8001, 1, d.percent, "250_1|500_3", "1000");
        offer = Offer(8001);
        int before = user().gem = 1500;
        player->ClaimDailyShopItem(offer, "1_2_5");
        EXPECT_EQ(before - user().gem, d.cost) << d.percent;
    }

    SetUtcNow(plat::DateTime(2026, 6, 2, 0, 0, 0, plat::DateTimeKind::Utc));
    EXPECT_EQ(player->GetDailyShopClaimType(offer), ClaimType::Free);
    // May 31 lies before the claim of June 1, which therefore stays used.
    SetUtcNow(plat::DateTime(2026, 5, 31, 12, 0, 0, plat::DateTimeKind::Utc));  // clock set back
    EXPECT_EQ(player->GetDailyShopClaimType(offer), ClaimType::Diamond);
}

TEST_F(ShopTest, DailyShopWithoutADrawnAmountChargesNothing) {
    WriteOffer(8002, 0, 0, "", "100");
    DailyShopData offer = Offer(8002);
    // Enough for the price of 100, so an unchanged balance comes from the missing draw and not
    // from a lack of gems.
    user().gem = 500;
    player->ClaimDailyShopItem(offer, "");
    EXPECT_EQ(user().gem, 500);
    EXPECT_TRUE(services->awards.empty());
}

// A gem offer whose price can not be told (the table answers none) is refused: no gem is spent, nothing
// is granted, and the refusal is logged; it was charged 0 and granted before.
TEST_F(ShopTest, ADailyShopOfferWithoutAPriceIsRefusedAndChargesNothing) {
    WriteOffer(8003, 0, 10, "250_1", "");
    DailyShopData offer = Offer(8003);
    user().dailyShopItemDic.Set(8003, 0);
    user().gem = 500;
    // With no daily free claim the offer goes straight to gems, so the refusals below are about
    // the price.
    ASSERT_EQ(player->GetDailyShopClaimType(offer), ClaimType::Diamond);
    plat::LogCapture log;
    // Refused both with and without a reward passed in, and logged once for each call.
    for (const char* reward : {"", "1_2_250"}) {
        player->ClaimDailyShopItem(offer, reward);
        EXPECT_EQ(user().gem, 500) << reward;
        EXPECT_TRUE(services->awards.empty()) << reward;
    }
    EXPECT_EQ(log.Count("Daily-shop offer 8003 has no price to charge"), 2);
    // Told a price, the same offer sells.
    WriteOffer(8003, 0, 10, "250_1", "200");
    offer = Offer(8003);
    player->ClaimDailyShopItem(offer, "");
    // 200 less 10 percent is 180, and 500 - 180 leaves 320.
    EXPECT_EQ(user().gem, 320);
    EXPECT_EQ(services->awards.size(), 1u);
}

TEST_F(ShopTest, WatchAdSpendsATicketFirstAndAFailureOpensTheNotice) {
    user().ticketSkipAd = 2;
    std::vector<EnumWatchAdType> successes;
    int failures = 0;
    // The callbacks capture locals by reference and are checked without waiting, so WatchAd has to
    // call them before it returns.
    auto ok = [&](EnumWatchAdType t) { successes.push_back(t); };
    auto fail = [&] { ++failures; };
    player->WatchAd("p1", ok, fail);
    EXPECT_EQ(user().ticketSkipAd, 1);
    EXPECT_TRUE(services->adPlacements.empty());
    EXPECT_TRUE(std::filesystem::exists(player->SavePath()));  // the ticket is spent through a saved reward

    // Without tickets the request goes on to a real ad.
    user().ticketSkipAd = 0;
    player->WatchAd("p2", ok, fail);
    services->adAnswer = false;
    player->WatchAd("p3", ok, fail);
    EXPECT_EQ(successes,
              (std::vector<EnumWatchAdType>{EnumWatchAdType::AdTicketSkip, EnumWatchAdType::RealAd}));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(services->adNotReady, 1);
    EXPECT_EQ(services->Count("watchAdSucceed"), 1);
    auto ads = AnalyticsEvents("ad");
    // Only the two ad attempts are reported; the skip by ticket sends no ad event.
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(ads[0]["action"], "RewardReceived");
    EXPECT_EQ(ads[0]["placement"], "p2");
    EXPECT_EQ(ads[1]["action"], "FailedShow");
    EXPECT_EQ(ads[1]["network"], "applovin");
    EXPECT_EQ(ads[1]["error"], "Undefined");
}

TEST_F(ShopTest, OnceCanUseCountIsClampedToOneToTen) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {7, 7}, {10, 10}, {25, 10}, {-4, 1}};
    for (auto [in, out] : cases) EXPECT_EQ(DataPlayer::GetOnceCanUseCount(in), out) << in;
}

// The dot follows what can be claimed now, so it goes off once today's claims are used.
TEST_F(ShopTest, ShopRedPointFollowsClaimsLeftToday) {
    SetLocalDay(2026, 5, 1);
    // Without a claim record for the item the dot stays off, even though the table gives it a free
    // claim.
    EXPECT_FALSE(player->CheckRedPoint(RedPointTypeEnum::MainFormShop));
    user().shopCountAndTime.Add(7, std::make_shared<ViewAdFree>(1, plat::DateTime(), 1, plat::DateTime()));
    EXPECT_TRUE(player->CheckRedPoint(RedPointTypeEnum::MainFormShop));
    player->ClaimShopItem(Row(7));  // free
    EXPECT_TRUE(player->IsShowShopRedPoint());
    player->ClaimShopItem(Row(7));  // ad
    // Paying gems is all that is left, and that does not light the dot.
    EXPECT_FALSE(player->IsShowShopRedPoint());
    SetLocalDay(2026, 5, 2);
    EXPECT_TRUE(player->IsShowShopRedPoint());
}

}  // namespace
}  // namespace profile_test
