#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "game/scenario/GameRun.h"
#include "platform/core/DateTime.h"

namespace fs = std::filesystem;
using Varnel::Data::FunctionUnlockType;

// A player opens the shop tab and claims by tap: free coins, coins for gems, ten epic chests and a daily
// offer; the profile saved at leaving holds every claim. Screenshots under screenshots/shop for review.
TEST(ShopScript, FreeGemChestAndDailyClaimsByTap) {
    fs::path user = fs::path(VARNEL_BINARY_DIR) / "scenario" / "shop-user";
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "shop";
    fs::remove_all(user);
    fs::create_directories(user);
    fs::create_directories(shots);
    GameRun first = GameRun::Run(user, "first-start.txt", shots);
    ASSERT_EQ(first.exitCode, 0) << first.Tail();
    {
        Varnel::Data::ProfileSaveFile save(user / "userData.sav");
        auto profile = save.Load();
        ASSERT_TRUE(profile);
        profile->functionUnlockDic.Set(FunctionUnlockType::Shop, {true, true});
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
    EXPECT_EQ(profile->gem, 130 - 100 - 25) << "the gem pile and offer 8013 at 25";
    const bool* bought = profile->dailyShopItemBuyDic.Find(8013);
    EXPECT_TRUE(bought && *bought);
    EXPECT_GE(profile->equipmentList.size(), 10u);
    EXPECT_GE(static_cast<std::int64_t>(profile->coinNum), 500 + 10000);
}
