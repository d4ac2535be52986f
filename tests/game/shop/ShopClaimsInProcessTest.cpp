#include <gtest/gtest.h>

#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "GameMain/Scripts/Data/Player/ShopChestInfo.h"
#include "GameMain/Scripts/Event/UserItemChangeEventArgs.h"
#include "GameMain/Scripts/UI/UIAwardForm.h"
#include "GameMain/Scripts/UI/UIShop/UIShopBulkSaleCell.h"
#include "GameMain/Scripts/UI/UIShop/UIShopCategoryItem.h"
#include "GameMain/Scripts/UI/UIShop/UIShopForm.h"
#include "GameMain/Scripts/UI/UIShop/UIShopItemCell.h"
#include "GameMain/Scripts/UI/UIShop/UIShopSuppliesCell.h"
#include "GameMain/Scripts/Utility/TimeUtility.h"
#include "ShopTestKit.h"
#include "platform/engine/ui/Button.h"

using namespace Varnel;
using Data::ClaimType;

namespace {

using namespace ShopTestKit;
constexpr std::int64_t Day = plat::TimeSpan::TicksPerDay;

}  // namespace

// Free claim, the same claim refused until the next day of the network clock, the ad claim with a ticket,
// gems one short and enough; the counters follow each claim.
TEST(ShopClaims, FreeAdAndGemClaimsFollowTheProfile) {
    InProcessGame game("shop-claims");
    TimeUtility::local2NetDeltaTicks = 0;
    game.Do("open shop", [] {
        User().gem = 99;
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm);
    });
    game.Until("shop built", [] { return CellOf<UIShopItemCell>(1001) != nullptr; });
    game.Do("free claim", [] {
        auto* cell = CellOf<UIShopItemCell>(1001);
        ASSERT_TRUE(Shown(cell->Btn(ClaimType::Free)));
        cell->Btn(ClaimType::Free)->onClick.Invoke();
        EXPECT_FALSE(Shown(cell->Btn(ClaimType::Free))) << "used for today";
        EXPECT_FALSE(Shown(cell->Btn(ClaimType::Ad)));
        EXPECT_FALSE(Shown(cell->Btn(ClaimType::Diamond))) << "no other claim on this row";
    });
    TakeAll(game, "coins");
    game.Do("coins granted, refused today", [] {
        EXPECT_GE(static_cast<std::int64_t>(User().coinNum), 500);
        auto info = InProcessGame::Player()->GetShopItemInfo(1001);
        EXPECT_EQ(InProcessGame::Player()->GetShopItemClaimType(*info), ClaimType::None);
        // Tomorrow on the network clock the free claim is back; a clock set back opens nothing.
        TimeUtility::local2NetDeltaTicks = -3 * Day;
        EXPECT_EQ(InProcessGame::Player()->GetShopItemClaimType(*info), ClaimType::None);
        TimeUtility::local2NetDeltaTicks = Day;
        EXPECT_EQ(InProcessGame::Player()->GetShopItemClaimType(*info), ClaimType::Free);
        TimeUtility::local2NetDeltaTicks = 0;
    });
    game.Do("ad claim with a ticket", [] {
        User().ticketSkipAd = 1;
        auto* cell = CellOf<UIShopItemCell>(1002);
        cell->RefreshUI();
        ASSERT_TRUE(Shown(cell->Btn(ClaimType::Ad)));
        cell->Btn(ClaimType::Ad)->onClick.Invoke();
        EXPECT_EQ(User().ticketSkipAd, 0) << "the ticket pays, no video";
        EXPECT_FALSE(cell->AdPending());
    });
    TakeAll(game, "ad coins");
    game.Do("gems one short, then enough", [] {
        auto* cell = CellOf<UIShopItemCell>(1003);
        ASSERT_TRUE(Shown(cell->Btn(ClaimType::Diamond)));
        cell->Btn(ClaimType::Diamond)->onClick.Invoke();
        EXPECT_EQ(User().gem, 99) << "100 gems asked, 99 held: nothing happens";
        EXPECT_EQ(Award(), nullptr);
        User().gem = 100;
        cell->Btn(ClaimType::Diamond)->onClick.Invoke();
        EXPECT_EQ(User().gem, 0);
    });
    TakeAll(game, "bought coins");
    game.Do("video asked", [] {
        auto* cell = CellOf<UIShopItemCell>(2003);
        ASSERT_TRUE(Shown(cell->Btn(ClaimType::Ad)));
        cell->Btn(ClaimType::Ad)->onClick.Invoke();
    });
    game.Until("button held while the video is pending", [] {
        auto* cell = CellOf<UIShopItemCell>(2003);
        if (!cell->AdPending()) return true;  // answered at once
        EXPECT_FALSE(cell->Btn(ClaimType::Ad)->interactable());
        return true;
    });
    // The desktop SDK plays the video to its end and rewards it.
    game.Until(
        "video answered", [] { return !CellOf<UIShopItemCell>(2003)->AdPending(); }, 1800);
    game.Do("ad claimed once", [] {
        auto* cell = CellOf<UIShopItemCell>(2003);
        EXPECT_TRUE(cell->Btn(ClaimType::Ad)->interactable() || !Shown(cell->Btn(ClaimType::Ad)));
    });
    ASSERT_EQ(game.Play(), 0) << game.failure;
}

// Ten epic keys of fourteen open ten chests at once; the tenth equipment is at least purple and the
// award screen shows ten rewards; four keys are left. Rare opens never touch the guarantee counter.
TEST(ShopClaims, TenEpicKeysAndTheGuarantee) {
    InProcessGame game("shop-keys");
    game.Do("keys", [] {
        User().epicKey = 14;
        User().rareKey = 3;
        User().shopChestGuaranteeTimes = 0;
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm);
    });
    game.Until("shop built", [] { return CellOf<UIShopSuppliesCell>(9002) != nullptr; });
    game.Do("rare first", [] {
        EXPECT_EQ(User().shopChestGuaranteeTimes, 10) << "seeded by the epic chest";
        CellOf<UIShopSuppliesCell>(9001)->KeyBtn()->onClick.Invoke();
        EXPECT_EQ(User().rareKey, 0) << "three chests in one tap";
        EXPECT_EQ(User().shopChestGuaranteeTimes, 10) << "rare opens do not count";
    });
    TakeAll(game, "rare");
    std::size_t before = 0;
    game.Do("ten epic", [&] {
        before = User().equipmentList.size();
        CellOf<UIShopSuppliesCell>(9002)->KeyBtn()->onClick.Invoke();
        EXPECT_EQ(User().epicKey, 4);
        EXPECT_EQ(User().shopChestGuaranteeTimes, 10) << "the tenth reset the counter";
    });
    game.WaitForForm(EnumUIForm::UIAwardForm);
    game.Do("ten rewards", [&game] {
        EXPECT_EQ(Award()->AllAwardCount(), 10);
        game.Screenshot("shop-epic-award");
    });
    TakeAll(game, "epic");
    game.Do("granted", [&] {
        EXPECT_EQ(User().equipmentList.size(), before + 10);
        int purple = 0;
        for (const auto& e : User().equipmentList) purple += e && static_cast<int>(e->quality) >= 4;
        EXPECT_GE(purple, 1);
    });
    ASSERT_EQ(game.Play(), 0) << game.failure;
}

// The daily shop draws six offers once per UTC day and saves the draw at once; a bought offer shows as
// bought, yesterday's marks are gone at the next draw.
TEST(ShopClaims, DailyDrawAndBoughtMark) {
    InProcessGame game("shop-daily");
    std::vector<int> drawn;
    game.Do("yesterday's draw", [] {
        auto& user = User();
        user.dailyShopRefreshTime = plat::DateTime::UtcNow().Date().AddDays(-1);
        user.dailyShopItemIds = {8001};
        user.dailyShopItemBuyDic.Set(8002, true);
        user.gem = 1000;
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm);
    });
    game.Until("shop built", [] { return Shop() && Shop()->Sections(); });
    game.Do("drawn and saved", [&] {
        auto& user = User();
        drawn = user.dailyShopItemIds;
        EXPECT_EQ(drawn.size(), 6u);
        EXPECT_EQ(user.dailyShopRefreshTime, plat::DateTime::UtcNow().Date());
        EXPECT_EQ(user.dailyShopItemBuyDic.Count(), 0u) << "yesterday's marks cleared at the draw";
        Data::ProfileSaveFile save(
            std::filesystem::path(InProcessGame::Options("unused").userDir).parent_path() /
            "inprocess-shop-daily" / "userData.sav");
        auto saved = save.Load();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->dailyShopItemIds, drawn) << "a restart shows the same offers";
    });
    int bought = 0;
    game.Do("buy an offer", [&] {
        for (int id : drawn) {
            auto* cell = CellOf<UIShopBulkSaleCell>(id);
            ASSERT_NE(cell, nullptr) << id;
            if (!cell->IsFree() && Shown(cell->DiamondButton())) {
                bought = id;
                const int gems = User().gem;
                cell->DiamondButton()->onClick.Invoke();
                EXPECT_EQ(User().gem, gems - cell->ChargedPrice());
                return;
            }
            if (cell->IsFree() && Shown(cell->FreeButton())) {
                bought = id;
                cell->FreeButton()->onClick.Invoke();
                return;
            }
        }
        ADD_FAILURE() << "no offer to buy";
    });
    TakeAll(game, "offer");
    game.Do("bought", [&] {
        const bool* mark = User().dailyShopItemBuyDic.Find(bought);
        ASSERT_TRUE(mark && *mark);
        auto* cell = CellOf<UIShopBulkSaleCell>(bought);
        EXPECT_FALSE(cell->DiamondButton()->interactable());
        EXPECT_FALSE(cell->FreeButton()->interactable());
        const int gems = User().gem;
        cell->DiamondButton()->onClick.Invoke();
        cell->FreeButton()->onClick.Invoke();
        EXPECT_EQ(User().gem, gems) << "no offer is bought twice a day";
        EXPECT_EQ(Award(), nullptr);
    });
    ASSERT_EQ(game.Play(), 0) << game.failure;
}
