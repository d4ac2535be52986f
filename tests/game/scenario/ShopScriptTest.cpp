#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "game/scenario/GameRun.h"
#include "platform/core/DateTime.h"

namespace fs = std::filesystem;
using Varnel::Data::FunctionUnlockType;

namespace {

const fs::path kShots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "shop";

// A fresh user folder played through the first start; empty when that failed.
fs::path FirstStartedUser(const std::string& name) {
    fs::path user = fs::path(VARNEL_BINARY_DIR) / "scenario" / name;
    fs::remove_all(user);
    fs::create_directories(user);
    fs::create_directories(kShots);
    GameRun first = GameRun::Run(user, "first-start.txt", kShots);
    EXPECT_EQ(first.exitCode, 0) << first.Tail();
    return first.exitCode == 0 ? user : fs::path();
}

}  // namespace

// A player opens the shop tab and claims by tap: free coins, coins for gems, ten epic chests and a daily
// offer; the profile saved at leaving holds every claim. Screenshots under screenshots/shop for review.
TEST(ShopScript, FreeGemChestAndDailyClaimsByTap) {
    const fs::path user = FirstStartedUser("shop-user");
    ASSERT_FALSE(user.empty());
    const fs::path& shots = kShots;
    {
        Varnel::Data::ProfileSaveFile save(user / "userData.sav");
        auto profile = save.Load();
        ASSERT_TRUE(profile);
        profile->functionUnlockDic.Set(FunctionUnlockType::Shop, {true, true});
        // Past the first fight: the battle tab no longer holds every tap for its fight button.
        profile->GuideInfo.Set(Varnel::Data::GuideStep::Battle, true);
        profile->gem = 130;
        profile->epicKey = 10;
        profile->dailyShopRefreshTime = plat::DateTime::UtcNow().Date();
        profile->dailyShopItemIds = {8001, 8013, 8002, 8004, 8009, 8014};
        for (int id : profile->dailyShopItemIds) profile->dailyShopItemDic.Set(id, 0);
        ASSERT_TRUE(save.Save(*profile));
    }
    GameRun shop = GameRun::Run(user, "shop.txt", shots);
    ASSERT_EQ(shop.exitCode, 0) << shop.Tail();
    for (const char* shot : {"shop-open", "shop-free-award", "shop-free-claimed", "shop-epic-award",
                             "shop-chests-opened", "shop-daily", "shop-daily-bought"})
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    Varnel::Data::ProfileSaveFile save(user / "userData.sav");
    auto profile = save.Load();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->epicKey, 0);
    EXPECT_EQ(profile->gem, 130 - 100 - 20) << "the gem pile and offer 8013 at 25 less 20 %";
    const bool* bought = profile->dailyShopItemBuyDic.Find(8013);
    EXPECT_TRUE(bought && *bought);
    EXPECT_GE(profile->equipmentList.size(), 10u);
    EXPECT_GE(static_cast<std::int64_t>(profile->coinNum), 500 + 10000);
}

// The shop's ad offer by tap: the rewarded video plays on the desktop SDK's overlay to its end, its X
// closes it, and the coins arrive; the analytics file holds the request, the show and the reward.
TEST(ShopScript, AnAdOfferIsClaimedByWatchingTheVideo) {
    const fs::path user = FirstStartedUser("shop-ad-user");
    ASSERT_FALSE(user.empty());
    const fs::path& shots = kShots;
    std::int64_t coinsBefore = 0;
    {
        Varnel::Data::ProfileSaveFile save(user / "userData.sav");
        auto profile = save.Load();
        ASSERT_TRUE(profile);
        profile->functionUnlockDic.Set(FunctionUnlockType::Shop, {true, true});
        // Past the first fight: the battle tab's finger no longer holds every tap.
        profile->GuideInfo.Set(Varnel::Data::GuideStep::Battle, true);
        profile->ticketSkipAd = 0;
        coinsBefore = static_cast<std::int64_t>(profile->coinNum);
        ASSERT_TRUE(save.Save(*profile));
    }
    GameRun shop = GameRun::Run(user, "shop-ad.txt", shots);
    ASSERT_EQ(shop.exitCode, 0) << shop.Tail();
    for (const char* shot : {"shop-ad-playing", "shop-ad-watched", "shop-ad-award", "shop-ad-claimed"})
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    Varnel::Data::ProfileSaveFile save(user / "userData.sav");
    auto profile = save.Load();
    ASSERT_TRUE(profile);
    EXPECT_GE(static_cast<std::int64_t>(profile->coinNum), coinsBefore + 2000) << "the 2,000-coin pile";
    std::vector<std::string> ads;
    std::ifstream analytics(user / "analytics.jsonl");
    for (std::string line; std::getline(analytics, line);) {
        auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.value("event", "") == "ad")
            ads.push_back(event.value("action", "") + ":" + event.value("placement", ""));
    }
    for (const char* expected : {"Request:shop_coin_ad", "Show:shop_coin_ad", "RewardReceived:shop_coin_ad"})
        EXPECT_NE(std::find(ads.begin(), ads.end(), expected), ads.end()) << expected;
}
