#include <gtest/gtest.h>

#include <map>

#include "GameMain/Scripts/Data/Chest/DataChest.h"
#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "GameMain/Scripts/Data/Player/ShopChestInfo.h"
#include "GameMain/Scripts/Event/PlayerDiamondChangeEventArgs.h"
#include "GameMain/Scripts/Event/UserItemChangeEventArgs.h"
#include "GameMain/Scripts/UI/UIAwardForm.h"
#include "GameMain/Scripts/UI/UIShop/UIShopBulkSaleCell.h"
#include "GameMain/Scripts/UI/UIShop/UIShopCategoryItem.h"
#include "GameMain/Scripts/UI/UIShop/UIShopForm.h"
#include "GameMain/Scripts/UI/UIShop/UIShopItemCell.h"
#include "GameMain/Scripts/UI/UIShop/UIShopSuppliesCell.h"
#include "GameMain/Scripts/Utility/TimeUtility.h"
#include "ShopTestKit.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/Button.h"

using namespace Varnel;
using Data::ClaimType;

namespace {

using namespace ShopTestKit;
constexpr std::int64_t Day = plat::TimeSpan::TicksPerDay;

int HeroCards() {
    int n = 0;
    for (const auto& [hero, cards] : User().heroCardDic) n += cards;
    return n;
}

}  // namespace

// Free claim, the same claim refused until the next day of the network clock, the ad claim with a ticket,
// gems one short and enough; the counters follow each claim.
TEST(ShopClaims, FreeAdAndGemClaimsFollowTheProfile) {
    InProcessGame game("shop-claims");
    TimeUtility::local2NetDeltaTicks = 0;
    game.Do("open shop", [&game] {
        game.Count(PlayerDiamondChangeEventArgs::EventId);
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
        {
            // Today's free claim taken is the item's normal end of day, no fault of the table.
            plat::LogCapture log;
            EXPECT_EQ(InProcessGame::Player()->GetShopItemClaimType(*info), ClaimType::None);
            EXPECT_FALSE(log.Contains(plat::LogLevel::Error, "offers no claim"));
        }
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
    int cards = 0;
    game.Do("video asked", [&] {
        EXPECT_EQ(game.counts[PlayerDiamondChangeEventArgs::EventId], 1) << "the gem claim told the counters";
        ASSERT_EQ(User().ticketSkipAd, 0);
        cards = HeroCards();
        auto* cell = CellOf<UIShopItemCell>(2003);
        ASSERT_TRUE(Shown(cell->Btn(ClaimType::Ad)));
        cell->Btn(ClaimType::Ad)->onClick.Invoke();
        // The desktop SDK answers on a later frame: until then the button is held and a second tap asks
        // for nothing.
        EXPECT_TRUE(cell->AdPending());
        EXPECT_FALSE(cell->Btn(ClaimType::Ad)->interactable());
        cell->Btn(ClaimType::Ad)->onClick.Invoke();
        EXPECT_EQ(Award(), nullptr) << "nothing paid before the video ends";
    });
    // The desktop SDK plays the video to its end and rewards it.
    game.Until(
        "video answered", [] { return !CellOf<UIShopItemCell>(2003)->AdPending(); }, 1800);
    TakeAll(game, "video cards");
    game.Do("ad claimed once", [&] {
        EXPECT_EQ(HeroCards(), cards + 10) << "one claim of ten cards for the two taps";
        auto* cell = CellOf<UIShopItemCell>(2003);
        auto info = InProcessGame::Player()->GetShopItemInfo(2003);
        EXPECT_EQ(InProcessGame::Player()->GetShopItemClaimType(*info), ClaimType::None) << "one video a day";
        EXPECT_FALSE(Shown(cell->Btn(ClaimType::Ad)));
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
        // The rare chest's own guarantee differs from the epic chest's, so a seed from it shows.
        auto rare = FindData<Data::DataChest>()->GetDataChest(9001);
        ASSERT_TRUE(const_cast<DRChest&>(rare->Row())
                        .ParseDataRow("\t9001\tChest_Name_9001\t14400\t1_4_1\t1_50|2_35|3_15\t7\t3_"
                                      "100\tChest_Desc_9001\tchest_rare_ad",
                                      nullptr));
        ASSERT_EQ(rare->GuaranteeTimes(), 7);
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm);
    });
    game.Until("shop built", [] { return CellOf<UIShopSuppliesCell>(9002) != nullptr; });
    game.Do("rare first", [] {
        EXPECT_EQ(User().shopChestGuaranteeTimes, 10) << "seeded by the epic chest";
        // Shown alone, the rare chest seeds nothing.
        User().shopChestGuaranteeTimes = 0;
        CellOf<UIShopSuppliesCell>(9001)->RefreshUI();
        EXPECT_EQ(User().shopChestGuaranteeTimes, 0);
        CellOf<UIShopSuppliesCell>(9002)->RefreshUI();
        EXPECT_EQ(User().shopChestGuaranteeTimes, 10);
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

// The key chest's ad open: offered with its red point when no key is held; a ticket pays it at once with one
// equipment, then the button waits out the chest's cool-down (four hours for the rare chest, a day for the
// epic one) with the time left shown and no red point, and a tap meanwhile opens nothing; once the time has
// passed it is offered again.
TEST(ShopClaims, KeyChestAdOpenCoolsDownAndComesBack) {
    InProcessGame game("shop-chest-ad");
    std::size_t before = 0;
    game.Do("no keys", [] {
        User().rareKey = 0;
        User().epicKey = 0;
        User().ticketSkipAd = 2;
        TimeUtility::local2NetDeltaTicks = 0;
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm);
    });
    game.Until("shop built", [] { return CellOf<UIShopSuppliesCell>(9002) != nullptr; });
    for (const auto& [id, hours] : {std::pair{9001, 4}, std::pair{9002, 24}}) {
        const std::string what = "chest " + std::to_string(id);
        game.Do(what + " offered", [&before, id = id] {
            auto* cell = CellOf<UIShopSuppliesCell>(id);
            EXPECT_TRUE(cell->AdBtn()->interactable());
            EXPECT_FALSE(cell->KeyBtn()->interactable()) << "no key";
            EXPECT_TRUE(PartShown(cell, "redPointTip")) << "the ad open alone earns the red point";
            EXPECT_FALSE(PartShown(cell, "countDownText"));
            EXPECT_TRUE(PartShown(cell, "ticketInfo"));
            EXPECT_EQ(TextOf(cell, "keyText"), "0/1");
            before = User().equipmentList.size();
            const int tickets = User().ticketSkipAd;
            cell->AdBtn()->onClick.Invoke();
            EXPECT_EQ(User().ticketSkipAd, tickets - 1);
        });
        TakeAll(game, what);
        game.Do(what + " cooling down", [&before, id = id, hours = hours] {
            EXPECT_EQ(User().equipmentList.size(), before + 1) << "one equipment";
            auto* cell = CellOf<UIShopSuppliesCell>(id);
            auto info =
                std::dynamic_pointer_cast<Data::ShopChestInfo>(InProcessGame::Player()->GetShopItemInfo(id));
            ASSERT_NE(info, nullptr);
            const plat::TimeSpan left = info->openAdGetDateTime - TimeUtility::GetNetNow();
            EXPECT_GT(left.TotalSeconds(), hours * 3600 - 60);
            EXPECT_LE(left.TotalSeconds(), hours * 3600);
            cell->RefreshUI();
            EXPECT_FALSE(cell->AdBtn()->interactable());
            EXPECT_FALSE(PartShown(cell, "redPointTip"));
            EXPECT_TRUE(PartShown(cell, "countDownText"));
            EXPECT_NE(TextOf(cell, "countDownText").find(hours == 24 ? "23H:59M" : "3H:59M"),
                      std::string::npos)
                << TextOf(cell, "countDownText");
            cell->OnClickAdBtn();
            EXPECT_EQ(User().equipmentList.size(), before + 1) << "nothing during the cool-down";
            // The cool-down over: offered again at the next frame.
            info->openAdGetDateTime = TimeUtility::GetNetNow() - plat::TimeSpan::FromSeconds(1);
        });
        game.Wait(2);
        game.Do(what + " back", [id = id] {
            auto* cell = CellOf<UIShopSuppliesCell>(id);
            EXPECT_TRUE(cell->AdBtn()->interactable());
            EXPECT_TRUE(PartShown(cell, "redPointTip"));
            EXPECT_FALSE(PartShown(cell, "countDownText"));
        });
    }
    ASSERT_EQ(game.Play(), 0) << game.failure;
}

// A single rare key opens its chest. The epic chest's qualities follow its rates (60 % quality 3, 30 % 4,
// 10 % 5), not only the guarantee: fifty equipment from five taps hold some of quality 3, and more of 4 and
// above than the five guaranteed.
TEST(ShopClaims, OneKeyOpensAChestAndEpicQualitiesFollowTheRates) {
    InProcessGame game("shop-epic-rates");
    std::size_t before = 0;
    game.Do("keys", [&] {
        User().epicKey = 50;
        before = User().equipmentList.size();
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm);
    });
    game.Until("shop built", [] { return CellOf<UIShopSuppliesCell>(9002) != nullptr; });
    game.Do("one rare key", [] {
        User().rareKey = 1;
        CellOf<UIShopSuppliesCell>(9001)->RefreshUI();
        CellOf<UIShopSuppliesCell>(9001)->KeyBtn()->onClick.Invoke();
        EXPECT_EQ(User().rareKey, 0) << "a single key opens its chest too";
        EXPECT_EQ(TextOf(CellOf<UIShopSuppliesCell>(9001), "keyText"), "0/1") << "shown at once";
        EXPECT_FALSE(CellOf<UIShopSuppliesCell>(9001)->KeyBtn()->interactable());
    });
    TakeAll(game, "rare");
    game.Do("one equipment", [&] {
        EXPECT_EQ(User().equipmentList.size(), before + 1);
        before = User().equipmentList.size();
    });
    game.Until(
        "no tap sounding", [] { return TapsSounding() == 0; }, 600);
    game.Do("an ad open with a ticket", [] {
        User().ticketSkipAd = 1;
        CellOf<UIShopSuppliesCell>(9001)->AdBtn()->onClick.Invoke();
    });
    game.Until(
        "the ad tap sounds", [] { return TapsSounding() > 0; }, 30);
    TakeAll(game, "rare by ad");
    game.Do("one more", [&] {
        EXPECT_EQ(User().equipmentList.size(), before + 1);
        before = User().equipmentList.size();
    });
    for (int tap = 0; tap < 5; ++tap) {
        game.Do("ten epic", [] { CellOf<UIShopSuppliesCell>(9002)->KeyBtn()->onClick.Invoke(); });
        TakeAll(game, "epic");
    }
    game.Do("qualities", [&] {
        ASSERT_EQ(User().equipmentList.size(), before + 50);
        std::map<int, int> quality;
        for (std::size_t i = before; i < User().equipmentList.size(); ++i)
            ++quality[static_cast<int>(User().equipmentList[i]->quality)];
        EXPECT_GT(quality[3], 0);
        EXPECT_GT(quality[4] + quality[5], 5) << "beyond the five guaranteed";
        EXPECT_EQ(quality[3] + quality[4] + quality[5], 50);
    });
    ASSERT_EQ(game.Play(), 0) << game.failure;
}
