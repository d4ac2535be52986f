// What the shop shows is what its claims pay, on the real shop: the daily cells' amounts for every goods
// kind at every player level, a daily offer of total price 0 claimed by its free button, the key chests'
// one equipment per reward, the daily shop's bought marks, and the one-time offers that leave the shop.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/Chest/DataChest.h"
#include "GameMain/Scripts/Data/DailyShop/DataDailyShop.h"
#include "GameMain/Scripts/Data/Level/DataLevel.h"
#include "GameMain/Scripts/Data/Player/GameProfileServices.h"
#include "GameMain/Scripts/Data/Player/ShopChestInfo.h"
#include "GameMain/Scripts/Data/Shop/DataShopCategory.h"
#include "GameMain/Scripts/Data/Shop/DataShopItem.h"
#include "GameMain/Scripts/Event/DailyShopItemBoughtEventArgs.h"
#include "GameMain/Scripts/Event/PlayerDiamondChangeEventArgs.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIAwardForm.h"
#include "GameMain/Scripts/UI/UIShop/ShopClock.h"
#include "GameMain/Scripts/UI/UIShop/UIShopBulkSaleCell.h"
#include "GameMain/Scripts/UI/UIShop/UIShopCategoryItem.h"
#include "GameMain/Scripts/UI/UIShop/UIShopForm.h"
#include "GameMain/Scripts/UI/UIShop/UIShopItemCell.h"
#include "GameMain/Scripts/UI/UIShop/UIShopSuppliesCell.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/TimeUtility.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "ShopTestKit.h"
#include "platform/core/DotNetFormat.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/sound/AudioBackend.h"
#include "platform/framework/sound/SoundModule.h"

using namespace Varnel;
using Data::ClaimType;

namespace {

using namespace ShopTestKit;

// Gives a design row new cells in place, as the table's text would (the note column first).
template <class Row>
void Rewrite(const Row& row, const std::string& cells) {
    ASSERT_TRUE(const_cast<Row&>(row).ParseDataRow("\t" + cells, nullptr)) << cells;
}
const Data::DailyShopData& Offer(int id) {
    return *FindData<Data::DataDailyShop>()->GetDailyShopData(id);
}
// The profile's outside world as the game has it, but the award screen's items are kept; `open` lets the
// screen open (and pay) too.
class AwardRecorder : public Data::GameProfileServices {
public:
    using GameProfileServices::GameProfileServices;
    bool open = false;
    std::vector<std::vector<std::shared_ptr<Data::ItemInfo>>> awards;
    void OpenAwardForm(std::vector<std::shared_ptr<Data::ItemInfo>> items,
                       std::shared_ptr<std::vector<ChestEquip>> equips) override {
        awards.push_back(items);
        if (open) GameProfileServices::OpenAwardForm(std::move(items), std::move(equips));
    }
    // The total count of the last award's items, and how many of them.
    float Total() const { return awards.empty() ? -1 : Sum(awards.back()); }
    static float Sum(const std::vector<std::shared_ptr<Data::ItemInfo>>& items) {
        float n = 0;
        for (const auto& item : items) n += item->count.f;
        return n;
    }
};

std::shared_ptr<AwardRecorder> Record(bool open) {
    auto recorder = std::make_shared<AwardRecorder>(InProcessGame::Player());
    recorder->open = open;
    InProcessGame::Player()->SetServices(recorder);
    return recorder;
}

void StopRecording() {
    InProcessGame::Player()->SetServices(
        std::make_shared<Data::GameProfileServices>(InProcessGame::Player()));
}

// Today's daily shop fixed before the shop opens: these offers at their first amounts.
void DrawToday(const std::vector<int>& ids) {
    auto& user = User();
    user.dailyShopRefreshTime = plat::DateTime::UtcNow().Date();
    user.dailyShopItemIds = ids;
    for (int id : ids) user.dailyShopItemDic.Set(id, 0);
    user.dailyShopItemBuyDic.Clear();
}

}  // namespace

// Every goods kind a reward string names, at every player level: a daily cell shows the count its claim
// hands to the award screen (a shop-coin amount scaled by the level, any other amount as drawn), and the
// random-blueprint offer shows the blueprints it draws. The blueprint offer 8005 at level 11 shows 10, as
// it grants, not 15.
TEST(ShopShownIsGranted, DailyCellsShowWhatTheirClaimGrantsForEveryKindAndLevel) {
    InProcessGame game("shop-shown-granted");
    game.Do("open", [] {
        DrawToday({8001, 8005, 8006, 8011, 8013, 8014});
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm);
    });
    game.Until("shop built", [] { return CellOf<UIShopBulkSaleCell>(8005) != nullptr; });
    game.Do("every kind at every level", [] {
        auto recorder = Record(false);
        const auto levels = FindData<Data::DataLevel>()->GetAllLevelData();
        ASSERT_GT(levels.size(), 10u);
        const std::string original = Offer(8005).Item();
        auto* cell = CellOf<UIShopBulkSaleCell>(8005);
        auto* randomCell = CellOf<UIShopBulkSaleCell>(8006);
        ASSERT_NE(randomCell, nullptr);
        int cases = 0;
        // One claim of `c` at `level`: what the award screen is handed is what the cell showed.
        auto claim = [&](UIShopBulkSaleCell* c, int level, const std::string& what) {
            User().playerLevel = level;
            User().dailyShopItemTimeDic.Clear();
            User().dailyShopItemBuyDic.Clear();
            c->RefreshUI();
            const std::size_t before = recorder->awards.size();
            ASSERT_TRUE(Shown(c->FreeButton())) << what;
            c->FreeButton()->onClick.Invoke();
            ASSERT_EQ(recorder->awards.size(), before + 1) << what;
            const float granted = recorder->Total();
            EXPECT_FLOAT_EQ(c->ShownAmount(), granted) << what;
            EXPECT_EQ(TextOf(c, "ItemNumText"),
                      IntStringUtility::IntToString2(static_cast<std::int64_t>(granted)))
                << what;
            ++cases;
        };
        for (const auto& [prefix, kind] : Data::ItemInfo::str2ItemType()) {
            const std::string item = prefix.substr(0, 3);
            // A free offer of this kind: 10 of it at the first amount.
            Rewrite(Offer(8005).Row(), "8005\t4|5\tDailyShop_Name_8005\t" + item + "\t0\t0\t10_60\t0\t1\t0");
            for (const auto& level : levels)
                claim(cell, level->Id(), item + " at level " + std::to_string(level->Id()));
        }
        Rewrite(Offer(8006).Row(), "8006\t5|6\tDailyShop_Name_8006\t2_0\t0\t0\t10_60|20_40\t0\t1\t0");
        for (const auto& level : levels)
            claim(randomCell, level->Id(), "random blueprints at level " + std::to_string(level->Id()));
        EXPECT_GT(cases, 29 * 10);
        // The item cells at every level: one part shows the count the award screen is handed, a bundle of
        // several parts no count (never a 0 it does not pay).
        for (const auto& level : levels) {
            User().playerLevel = level->Id();
            for (auto& [category, section] : *Shop()->Sections()) {
                for (auto& [id, shopCell] : section->Cells()) {
                    auto* itemCell = dynamic_cast<UIShopItemCell*>(shopCell);
                    if (!itemCell) continue;
                    itemCell->RefreshUI();
                    auto row = FindData<Data::DataShopItem>()->GetShopItemData(id);
                    InProcessGame::Player()->AddReward(row->Item(), id, nullptr);
                    const auto& items = recorder->awards.back();
                    EXPECT_EQ(TextOf(itemCell, "ItemNumText"),
                              items.size() == 1 ? items[0]->count.ToString() : std::string())
                        << "item " << id << " at level " << level->Id();
                }
            }
        }
        // The table's own blueprint offer at level 11 (x1.5 for coins): 10 shown, 10 granted.
        Rewrite(Offer(8005).Row(), "8005\t4|5\tDailyShop_Name_8005\t" + original + "\t0\t0\t10_60\t0\t1\t0");
        User().playerLevel = 11;
        User().dailyShopItemTimeDic.Clear();
        cell->RefreshUI();
        EXPECT_EQ(TextOf(cell, "ItemNumText"), "10");
        cell->FreeButton()->onClick.Invoke();
        EXPECT_FLOAT_EQ(recorder->Total(), 10);
        StopRecording();
    });
    ASSERT_EQ(game.Play(), 0) << game.failure;
}

// A daily offer of total price 0 with a price in the table is free to take: the free button with its red
// point shows (not a gem button priced "0"), and its tap pays the reward for no gem, once.
TEST(ShopShownIsGranted, AnOfferOfTotalPriceZeroShowsTheFreeButton) {
    InProcessGame game("shop-total-zero");
    const int id = 8014;
    float expBefore = 0;
    game.Do("open", [] {
        DrawToday({8001, 8005, 8006, 8011, 8013, id});
        User().gem = 40;
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm);
    });
    game.Until("shop built", [] { return CellOf<UIShopBulkSaleCell>(id) != nullptr; });
    game.Do("total 0, price 30", [&] {
        Rewrite(Offer(id).Row(), "8014\t6\tDailyShop_Name_8014\t1_3\t30\t25\t100_50|300_50\t0\t0\t0");
        auto* cell = CellOf<UIShopBulkSaleCell>(id);
        cell->RefreshUI();
        EXPECT_TRUE(cell->IsFree());
        EXPECT_TRUE(Shown(cell->FreeButton()));
        EXPECT_FALSE(Shown(cell->DiamondButton())) << "no gem button priced 0";
        EXPECT_TRUE(FormLookup::Behavior(cell->gameObject())->FindGameObject("redPointTip")->activeSelf());
        expBefore = static_cast<float>(User().exp);
        cell->FreeButton()->onClick.Invoke();
    });
    TakeAll(game, "the free offer");
    game.Do("paid once for no gem", [&] {
        EXPECT_EQ(User().gem, 40);
        EXPECT_FLOAT_EQ(static_cast<float>(User().exp), expBefore + 100);
        auto* cell = CellOf<UIShopBulkSaleCell>(id);
        EXPECT_FALSE(cell->FreeButton()->interactable()) << "bought";
        cell->FreeButton()->onClick.Invoke();
        EXPECT_EQ(Award(), nullptr) << "not twice";
    });
    ASSERT_EQ(game.Play(), 0) << game.failure;
}

// What a daily cell shows in each state, on the real shop: the amount of the drawn index, the price after the
// discount (a fraction shown as it is, the charge without it) in red when the gems fall short of the charge,
// the total before the discount, the discount badge on every unbought gem offer (a discount of 0 too), the
// red point on an unbought free offer that can still be claimed, the bought mask, the offer's icon at its
// own size and its caption. A cell bound again still claims once a tap, another offer's bought event leaves
// the cell as it is, and a gem tap sounds.
TEST(ShopShownIsGranted, DailyCellsShowAmountPriceBadgeAndRedPointInEachState) {
    InProcessGame game("shop-daily-cell-states");
    game.Do("open", [&game] {
        DrawToday({8001, 8002, 8003, 8011, 8013, 8014});
        game.Count(PlayerDiamondChangeEventArgs::EventId);
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm);
    });
    game.Until("shop built", [] { return CellOf<UIShopBulkSaleCell>(8013) != nullptr; });
    game.Do("every state", [] {
        // As the shop built it: the first amount and its price, the buttons' words.
        auto* built = CellOf<UIShopBulkSaleCell>(8002);
        EXPECT_EQ(TextOf(built, "ItemNumText"), "20");
        EXPECT_EQ(TextOf(built, "diamondText"), "32");
        EXPECT_EQ(TextOf(built, "freeText"), "FREE");
        EXPECT_EQ(TextOf(built, "purchasedText"), "SOLD");
        auto recorder = Record(false);
        // Row cells in the table's order after the note: the offer's own row when empty.
        struct Case {
            const char* what;
            int id;
            const char* row;
            int index, gem;
            bool bought, claimedToday;
            const char *amount, *price, *total, *badge;  // price and total only for a gem offer
            bool gemOffer, redPoint, badgeShown, enough;
            const char *icon, *caption;
        } cases[] = {
            {"gem offer, second amount", 8002, "", 1, 1000, false, false, "50", "72", "90", "20%\nOFF", true,
             false, true, true, "ui_shop_token", "Hero Token"},
            {"gem offer, third amount, no gems", 8011, "", 2, 0, false, false, "10K", "153", "170",
             "10%\nOFF", true, false, true, false, "ui_coin", "Coins"},
            {"a fraction of a gem, just enough", 8013,
             "8013\t2\tDailyShop_Name_8013\t1_9\t45\t15\t1_70|2_30\t45|80\t0\t0", 0, 38, false, false, "1",
             "38.25", "45", "15%\nOFF", true, false, true, true, "ui_shop_buyads_2", "Skip-Ad Ticket"},
            {"a fraction of a gem, one short", 8013,
             "8013\t2\tDailyShop_Name_8013\t1_9\t45\t15\t1_70|2_30\t45|80\t0\t0", 0, 37, false, false, "1",
             "38.25", "45", "15%\nOFF", true, false, true, false, "ui_shop_buyads_2", "Skip-Ad Ticket"},
            {"no discount, the badge still shown", 8003,
             "8003\t2|3\tDailyShop_Name_8003\t1_5\t150\t0\t1_80|2_20\t150|280\t0\t0", 1, 280, false, false,
             "2", "280", "280", "0%\nOFF", true, false, true, true, "ui_epicKey", "Epic Key"},
            {"gem offer bought", 8002, "", 0, 1000, true, false, "20", "32", "40", "20%\nOFF", true, false,
             false, true, "ui_shop_token", "Hero Token"},
            {"free offer", 8001, "", 1, 0, false, false, "10", nullptr, nullptr, "0%\nOFF", false, true,
             false, true, "ui_shop_yx", "Hero Unlock Card"},
            {"free offer taken today", 8001, "", 2, 0, false, true, "20", nullptr, nullptr, "0%\nOFF", false,
             false, false, true, "ui_shop_yx", "Hero Unlock Card"},
            {"free offer bought", 8001, "", 0, 0, true, false, "5", nullptr, nullptr, "0%\nOFF", false, false,
             false, true, "ui_shop_yx", "Hero Unlock Card"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            if (*c.row) Rewrite(Offer(c.id).Row(), c.row);
            auto& user = User();
            user.gem = c.gem;
            user.dailyShopItemDic.Set(c.id, c.index);
            user.dailyShopItemBuyDic.Clear();
            if (c.bought) user.dailyShopItemBuyDic.Set(c.id, true);
            user.dailyShopItemTimeDic.Clear();
            if (c.claimedToday) user.dailyShopItemTimeDic.Set(c.id, plat::DateTime::UtcNow().Date());
            auto* cell = CellOf<UIShopBulkSaleCell>(c.id);
            ASSERT_NE(cell, nullptr);
            cell->RefreshUI();
            auto shown = [cell](const char* name) { return PartShown(cell, name); };
            EXPECT_EQ(TextOf(cell, "ItemNumText"), c.amount);
            EXPECT_EQ(TextOf(cell, "extraNum"), c.badge);
            EXPECT_EQ(shown("diamondBtn"), c.gemOffer);
            EXPECT_EQ(shown("freeBtn"), !c.gemOffer);
            EXPECT_EQ(cell->IsFree(), !c.gemOffer);
            EXPECT_EQ(shown("redPointTip"), c.redPoint);
            EXPECT_EQ(shown("extraNumBg"), c.badgeShown);
            EXPECT_EQ(shown("purchasedBg"), c.bought);
            EXPECT_EQ(cell->DiamondButton()->interactable(), !c.bought);
            EXPECT_EQ(cell->FreeButton()->interactable(), !c.bought && !c.claimedToday);
            EXPECT_EQ(TextOf(cell, "subTitleText"), c.caption);
            plat::Image* icon = FormLookup::Behavior(cell->gameObject())->FindImage("RewardIcon");
            ASSERT_TRUE(icon && icon->sprite());
            EXPECT_EQ(icon->sprite()->name, c.icon);
            EXPECT_EQ(icon->rectTransform()->sizeDelta(), icon->sprite()->size) << "at its own size";
            if (!c.gemOffer) continue;
            EXPECT_EQ(TextOf(cell, "diamondText"), c.price);
            EXPECT_EQ(TextOf(cell, "diamondDiscountText"), c.total);
            EXPECT_EQ(FormLookup::Behavior(cell->gameObject())->FindTextMeshProUGUI("diamondText")->color,
                      c.enough ? cell->sufficientColor : cell->insufficientColor);
            if (c.bought) continue;
            // The charge is the shown price without its fraction: tapped, it takes exactly that, or nothing.
            const int charge = static_cast<int>(std::stof(c.price));
            EXPECT_EQ(cell->ChargedPrice(), charge);
            const std::size_t awards = recorder->awards.size();
            cell->DiamondButton()->onClick.Invoke();
            EXPECT_EQ(User().gem, c.enough ? c.gem - charge : c.gem);
            EXPECT_EQ(recorder->awards.size(), awards + (c.enough ? 1 : 0));
        }
        // Bound again, as when the shop shows its sections once more: one tap is still one claim. An offer
        // free once a day and sold for gems after that shows a second claim at once.
        Rewrite(Offer(8002).Row(),
                "8002\t2|3\tDailyShop_Name_8002\t1_7\t40\t20\t20_50|50_30|100_20\t40|90|170\t1\t0");
        auto* cell = CellOf<UIShopBulkSaleCell>(8002);
        auto& user = User();
        user.gem = 1000;
        user.dailyShopItemDic.Set(8002, 1);
        user.dailyShopItemBuyDic.Clear();
        user.dailyShopItemTimeDic.Clear();
        cell->SetData(cell->Info());
        cell->SetData(cell->Info());
        ASSERT_TRUE(Shown(cell->FreeButton()));
        std::size_t awards = recorder->awards.size();
        cell->FreeButton()->onClick.Invoke();
        EXPECT_EQ(recorder->awards.size(), awards + 1);
        EXPECT_EQ(User().gem, 1000);
        cell->RefreshUI();
        ASSERT_TRUE(Shown(cell->DiamondButton())) << "the free claim is used for today";
        awards = recorder->awards.size();
        cell->DiamondButton()->onClick.Invoke();
        EXPECT_EQ(recorder->awards.size(), awards + 1);
        EXPECT_EQ(User().gem, 1000 - 72);
        StopRecording();
        // A free offer waiting with its red point, for the bought events below.
        user.dailyShopItemDic.Set(8001, 0);
        user.dailyShopItemTimeDic.Clear();
        CellOf<UIShopBulkSaleCell>(8001)->RefreshUI();
        ASSERT_TRUE(PartShown(CellOf<UIShopBulkSaleCell>(8001), "redPointTip"));
        InProcessGame::Fire(DailyShopItemBoughtEventArgs::Create(8002));
    });
    game.Wait(2);
    game.Do("another offer bought", [&game] {
        EXPECT_EQ(game.counts[PlayerDiamondChangeEventArgs::EventId], 4)
            << "each gem claim told the counters";
        EXPECT_TRUE(PartShown(CellOf<UIShopBulkSaleCell>(8001), "redPointTip")) << "not this cell's offer";
        InProcessGame::Fire(DailyShopItemBoughtEventArgs::Create(8001));
    });
    game.Wait(2);
    game.Do("this offer bought", [] {
        EXPECT_FALSE(PartShown(CellOf<UIShopBulkSaleCell>(8001), "redPointTip"));
        EXPECT_FALSE(PartShown(CellOf<UIShopBulkSaleCell>(8001), "extraNumBg"));
    });
    game.Until(
        "no tap sounding", [] { return TapsSounding() == 0; }, 600);
    game.Do("a gem tap", [] {
        User().gem = 1000;
        User().dailyShopItemBuyDic.Clear();
        auto* cell = CellOf<UIShopBulkSaleCell>(8011);
        cell->RefreshUI();
        ASSERT_TRUE(Shown(cell->DiamondButton()));
        auto recorder = Record(false);
        cell->DiamondButton()->onClick.Invoke();
        StopRecording();
    });
    game.Until(
        "the tap sounds", [] { return TapsSounding() > 0; }, 30);
    ASSERT_EQ(game.Play(), 0) << game.failure;
}

// A key chest shows one reward per equipment it drew, each "x1" under the equipment's name, and pays that
// one equipment: the rare chest opened by ad (a ticket) and ten epic keys at once.
TEST(ShopShownIsGranted, KeyChestsShowOneEquipmentPerReward) {
    InProcessGame game("shop-chest-counts");
    std::shared_ptr<AwardRecorder> recorder;
    std::size_t equipmentBefore = 0;
    game.Do("open", [] {
        User().ticketSkipAd = 1;
        User().epicKey = 10;
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm);
    });
    game.Until("shop built", [] { return CellOf<UIShopSuppliesCell>(9001) != nullptr; });
    game.Do("rare chest by ad", [&] {
        recorder = Record(true);
        equipmentBefore = User().equipmentList.size();
        CellOf<UIShopSuppliesCell>(9001)->OnClickAdBtn();
    });
    game.WaitForForm(EnumUIForm::UIAwardForm);
    game.Do("one helmet or other piece, x1", [&] {
        ASSERT_EQ(recorder->awards.size(), 1u);
        ASSERT_EQ(recorder->awards[0].size(), 1u);
        EXPECT_FLOAT_EQ(recorder->awards[0][0]->count.f, 1);
        EXPECT_EQ(TextOf(Award(), "RewardNum"), "x1");
        EXPECT_EQ(User().equipmentList.size(), equipmentBefore + 1);
    });
    TakeAll(game, "rare");
    game.Do("ten epic", [&] {
        equipmentBefore = User().equipmentList.size();
        CellOf<UIShopSuppliesCell>(9002)->KeyBtn()->onClick.Invoke();
    });
    game.WaitForForm(EnumUIForm::UIAwardForm);
    game.Until("every reward x1", [&] {
        UIAwardForm* award = Award();
        if (!award) return true;
        EXPECT_EQ(TextOf(award, "RewardNum"), "x1");
        award->OnTap();
        return false;
    });
    game.Do("ten pieces", [&] {
        ASSERT_EQ(recorder->awards.size(), 2u);
        EXPECT_EQ(recorder->awards[1].size(), 10u);
        EXPECT_FLOAT_EQ(AwardRecorder::Sum(recorder->awards[1]), 10);
        EXPECT_EQ(User().equipmentList.size(), equipmentBefore + 10);
        StopRecording();
    });
    ASSERT_EQ(game.Play(), 0) << game.failure;
}

// A paid-out item of the daily shop's category row is marked bought, drawn today or not, and so is one the
// day drew that the row does not list; the bought event comes once per shown reward (skip-all marks what it
// pays and announces nothing).
TEST(ShopShownIsGranted, DailyShopItemsPaidOutAreMarkedBought) {
    InProcessGame game("shop-daily-marks");
    game.Do("today's draw", [&game] {
        DrawToday({8001, 8005, 8006, 8011, 8013, 8014});
        game.Count(DailyShopItemBoughtEventArgs::EventId);
        // Listed in the row, not drawn today.
        InProcessGame::Player()->AddReward("1_2_5", 8003, nullptr);
    });
    TakeAll(game, "a listed offer not drawn");
    game.Do("marked", [&game] {
        const bool* mark = User().dailyShopItemBuyDic.Find(8003);
        EXPECT_TRUE(mark && *mark) << "the row lists it";
        EXPECT_EQ(game.counts[DailyShopItemBoughtEventArgs::EventId], 1);
        // Drawn today, no longer listed by the row.
        auto category = FindData<Data::DataShopCategory>()->GetShopCategoryData(4);
        Rewrite(category->Row(), "4\tShopCategory_Name_1\tdaily shop\t8001,8002,8003\t8001");
        InProcessGame::Player()->AddReward("2_1_1|2_2_1|2_3_1", 8006, nullptr);
    });
    game.WaitForForm(EnumUIForm::UIAwardForm);
    game.Do("skip the rest", [] {
        ASSERT_TRUE(Award()->SkipAllShown());
        Award()->OnClickClose();
    });
    game.Until("closed", [] { return Award() == nullptr; });
    game.Do("marked once announced", [&game] {
        const bool* mark = User().dailyShopItemBuyDic.Find(8006);
        EXPECT_TRUE(mark && *mark) << "drawn today";
        EXPECT_EQ(game.counts[DailyShopItemBoughtEventArgs::EventId], 2) << "one shown reward, two skipped";
        const bool* other = User().dailyShopItemBuyDic.Find(1001);
        EXPECT_FALSE(other && *other);
        InProcessGame::Player()->AddReward("1_1_10", 1001, nullptr);
    });
    TakeAll(game, "a shop item");
    game.Do("a shop item is no daily item",
            [] { EXPECT_EQ(User().dailyShopItemBuyDic.Find(1001), nullptr); });
    ASSERT_EQ(game.Play(), 0) << game.failure;
}

// The offers of goods owned for good (no ads, the speed-up) are one-time: once paid out they are recorded,
// their cell leaves the shop, and no claim sells them again.
TEST(ShopShownIsGranted, OneTimeOffersLeaveTheShopOncePaidOut) {
    InProcessGame game("shop-one-time");
    game.Do("open", [] {
        User().gem = 2000;
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm);
    });
    game.Until("shop built", [] { return CellOf<UIShopItemCell>(6003) != nullptr; });
    game.Do("buy no ads", [] {
        auto* player = InProcessGame::Player();
        EXPECT_TRUE(player->IsOneTimeOffer(6003));
        EXPECT_TRUE(player->IsOneTimeOffer(6004));
        EXPECT_FALSE(player->IsOneTimeOffer(1003)) << "coins are sold again and again";
        EXPECT_FALSE(player->IsOneTimeOffer(8001));
        auto* cell = CellOf<UIShopItemCell>(6003);
        ASSERT_TRUE(Shown(cell->Btn(ClaimType::Diamond)));
        cell->Btn(ClaimType::Diamond)->onClick.Invoke();
        EXPECT_EQ(User().gem, 1400);
    });
    TakeAll(game, "no ads");
    game.Do("gone from the shop", [] {
        EXPECT_TRUE(User().hasBoughtNoAd);
        const bool* bought = User().oneTimeOfferBuyDic.Find(6003);
        ASSERT_TRUE(bought && *bought);
        EXPECT_EQ(User().oneTimeOfferBuyDic.Find(6004), nullptr);
        auto* cell = CellOf<UIShopItemCell>(6003);
        EXPECT_FALSE(cell->gameObject()->activeSelf()) << "the shop no longer shows it";
        EXPECT_TRUE(CellOf<UIShopItemCell>(6004)->gameObject()->activeSelf());
        auto* player = InProcessGame::Player();
        EXPECT_EQ(player->GetShopItemClaimType(*player->GetShopItemInfo(6003)), ClaimType::None);
        player->ClaimShopItem(*FindData<Data::DataShopItem>()->GetShopItemData(6003));
        EXPECT_EQ(User().gem, 1400) << "never sold twice";
        EXPECT_EQ(Award(), nullptr);
        if (plat::ScrollRect* view = Shop()->ScrollView()) view->SetVerticalNormalizedPosition(0);
    });
    game.Wait(10);
    game.Do("look", [&game] { EXPECT_TRUE(game.Screenshot("shop-specials-one-time-bought")); });
    ASSERT_EQ(game.Play(), 0) << game.failure;
}

// The plain shop cells in each claim state, read from the cell: the row's icon at its own size, the amount,
// the "VALUE" badge, the one claim button shown with its words, the skip-ad tickets on the ad button, the
// gem price on both price texts, and after today's free claim the time left instead of a button.
TEST(ShopShownIsGranted, ItemCellsShowIconAmountBadgePriceAndTheOneClaim) {
    InProcessGame game("shop-item-cell-states");
    TimeUtility::local2NetDeltaTicks = 0;
    game.Do("open", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm); });
    game.Until("shop built", [] { return CellOf<UIShopItemCell>(1003) != nullptr; });
    game.Do("every state", [] {
        enum Shows { None, Free, Ad, Gems };
        struct Case {
            const char* what;
            int id;
            int tickets;
            bool freeTakenToday;
            Shows button;
        } cases[] = {
            {"free coins", 1001, 0, false, Free},
            {"free coins taken today", 1001, 0, true, None},
            {"coins for a video", 1002, 0, false, Ad},
            {"coins for a video, tickets held", 1002, 3, false, Ad},
            {"coins for gems, with a badge", 1003, 0, false, Gems},
            {"hero cards for a video, one ticket", 2003, 1, false, Ad},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const auto& row = *FindData<Data::DataShopItem>()->GetShopItemData(c.id);
            User().ticketSkipAd = c.tickets;
            auto info = InProcessGame::Player()->GetShopItemInfo(c.id);
            ASSERT_TRUE(info);
            info->lastClaimFreeDate = c.freeTakenToday ? ShopClock::NetNow() : plat::DateTime::MinValue();
            auto* cell = CellOf<UIShopItemCell>(c.id);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->Info(), info) << "bound to the profile's record of its offer";
            cell->RefreshUI();
            auto shown = [cell](const char* name) { return PartShown(cell, name); };

            plat::Image* icon = FormLookup::Behavior(cell->gameObject())->FindImage("itemImage");
            ASSERT_TRUE(icon && icon->sprite());
            EXPECT_EQ(icon->sprite()->name, row.Icon());
            EXPECT_EQ(icon->rectTransform()->sizeDelta(), icon->sprite()->size) << "at its own size";
            EXPECT_EQ(TextOf(cell, "ItemNumText"), Data::ItemInfo(row.Item()).count.ToString());
            EXPECT_EQ(shown("extraNumBg"), !row.OverPrice().empty());
            if (!row.OverPrice().empty()) EXPECT_EQ(TextOf(cell, "extraNum"), row.OverPrice() + "\nVALUE");

            EXPECT_EQ(shown("freeBtn"), c.button == Free);
            EXPECT_EQ(shown("adBtn"), c.button == Ad);
            EXPECT_EQ(shown("diamondBtn"), c.button == Gems);
            EXPECT_EQ(TextOf(cell, "freeText"), "FREE");
            EXPECT_EQ(TextOf(cell, "adText"), "FREE");
            if (c.button == Ad) {
                EXPECT_EQ(shown("ticketInfo"), c.tickets > 0);
                EXPECT_EQ(shown("adTicketIcon"), c.tickets > 0);
                EXPECT_EQ(shown("adIcon"), c.tickets == 0);
                if (c.tickets > 0) EXPECT_EQ(TextOf(cell, "adTicketCountText"), std::to_string(c.tickets));
                EXPECT_TRUE(cell->Btn(Data::ClaimType::Ad)->interactable());
            } else {
                EXPECT_FALSE(shown("ticketInfo")) << "tickets only on the ad button";
            }
            if (c.button == Gems) {
                EXPECT_EQ(TextOf(cell, "diamondText1"), row.Price());
                EXPECT_EQ(TextOf(cell, "diamondText2"), row.Price());
            }
            EXPECT_EQ(shown("countDownText"), c.freeTakenToday);
            if (c.freeTakenToday) {
                const std::string left = TextOf(cell, "countDownText");
                EXPECT_TRUE(std::regex_search(left, std::regex("[0-9]+(H:[0-9]+M|M:[0-9]+S|S)"))) << left;
            }
            info->lastClaimFreeDate = plat::DateTime::MinValue();
        }
        User().ticketSkipAd = 0;
    });
    // The time left goes on counting while the cell is shown: a claim moved two hours on is read at the next
    // frame, without a refresh.
    game.Do("taken today", [] {
        InProcessGame::Player()->GetShopItemInfo(1001)->lastClaimFreeDate = ShopClock::NetNow();
        CellOf<UIShopItemCell>(1001)->RefreshUI();
        InProcessGame::Player()->GetShopItemInfo(1001)->lastClaimFreeDate =
            ShopClock::NetNow() + plat::TimeSpan::FromSeconds(7200);
    });
    game.Wait(2);
    game.Do("counting", [] {
        const std::string left = TextOf(CellOf<UIShopItemCell>(1001), "countDownText");
        EXPECT_NE(left.find("1D:1H"), std::string::npos) << left;
        InProcessGame::Player()->GetShopItemInfo(1001)->lastClaimFreeDate = plat::DateTime::MinValue();
        CellOf<UIShopItemCell>(1001)->RefreshUI();
    });
    // A tap sounds, even one that the gems held cannot pay.
    game.Until(
        "no tap sounding", [] { return TapsSounding() == 0; }, 600);
    game.Do("a gem tap, too few gems", [] {
        User().gem = 0;
        CellOf<UIShopItemCell>(1003)->Btn(Data::ClaimType::Diamond)->onClick.Invoke();
    });
    game.Until(
        "the tap sounds", [] { return TapsSounding() > 0; }, 30);
    ASSERT_EQ(game.Play(), 0) << game.failure;
}

// The two key-chest cells in each state, read from the cell: each chest's pictures, name, key icon and
// description (the epic one counts the opens left to the guarantee), the keys held over the keys one tap
// opens, the key button, the ad button with its tickets, the red point and the cool-down.
TEST(ShopShownIsGranted, KeyChestCellsShowPicturesKeysTicketsAndRedPoint) {
    InProcessGame game("shop-chest-cell-states");
    TimeUtility::local2NetDeltaTicks = 0;
    game.Do("open", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm); });
    game.Until("shop built", [] { return CellOf<UIShopSuppliesCell>(9002) != nullptr; });
    game.Do("every state", [] {
        struct Pictures {
            const char *top, *bottom, *bg, *adButton, *key;
        };
        const Pictures rare{"ui_shop_chest_4", "ui_shop_chest_5", "ui_shop_chest_1", "ui_shop_chest_3_1",
                            "ui_rareKey"};
        const Pictures epic{"ui_shop_chest_7", "ui_shop_chest_8", "ui_shop_chest_2", "ui_shop_chest_3_3",
                            "ui_epicKey"};
        struct Case {
            const char* what;
            int id;
            int keys, tickets, guaranteeLeft;
            bool cooling;
            const char* keyText;
            bool keyButton, redPoint;
        } cases[] = {
            {"rare, nothing held", 9001, 0, 0, 10, false, "0/1", false, true},
            {"rare, one key, cooling", 9001, 1, 0, 10, true, "1/1", true, true},
            {"rare, three keys and tickets", 9001, 3, 2, 10, false, "3/3", true, true},
            {"rare, no key, cooling", 9001, 0, 1, 10, true, "0/1", false, false},
            {"epic, fourteen keys", 9002, 14, 0, 6, false, "14/10", true, true},
            {"epic, ten keys, cooling", 9002, 10, 5, 1, true, "10/10", true, true},
            {"epic, no key, cooling", 9002, 0, 0, 3, true, "0/1", false, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            auto& user = User();
            (c.id == 9001 ? user.rareKey : user.epicKey) = c.keys;
            user.ticketSkipAd = c.tickets;
            user.shopChestGuaranteeTimes = c.guaranteeLeft;
            auto info = std::dynamic_pointer_cast<Data::ShopChestInfo>(
                InProcessGame::Player()->GetShopItemInfo(c.id));
            ASSERT_TRUE(info);
            info->openAdGetDateTime = c.cooling ? ShopClock::NetNow() + plat::TimeSpan::FromSeconds(7230)
                                                : plat::DateTime::MinValue();
            auto* cell = CellOf<UIShopSuppliesCell>(c.id);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->Info().get(), info.get()) << "bound to the profile's record of its chest";
            cell->RefreshUI();
            auto shown = [cell](const char* name) { return PartShown(cell, name); };
            auto sprite = [cell](const char* name) {
                plat::Image* image = FormLookup::Behavior(cell->gameObject())->FindImage(name);
                return image && image->sprite() ? image->sprite()->name : std::string("<none>");
            };
            const Pictures& p = c.id == 9001 ? rare : epic;
            EXPECT_EQ(sprite("topIcon"), p.top);
            EXPECT_EQ(sprite("bottomIcon"), p.bottom);
            EXPECT_EQ(sprite("bg"), p.bg);
            EXPECT_EQ(sprite("adBtn"), p.adButton);
            EXPECT_EQ(sprite("keyIcon"), p.key);
            const auto& chest = *FindData<Data::DataChest>()->GetDataChest(c.id);
            EXPECT_EQ(TextOf(cell, "headTitle"), chest.Name());
            EXPECT_EQ(TextOf(cell, "remarkDesc"),
                      c.id == 9001 ? chest.Desc() : plat::NetFormat(chest.Desc(), c.guaranteeLeft));
            EXPECT_EQ(User().shopChestGuaranteeTimes, c.guaranteeLeft) << "a counter above 0 is kept";

            EXPECT_EQ(TextOf(cell, "keyText"), c.keyText);
            EXPECT_EQ(cell->KeyBtn()->interactable(), c.keyButton);
            EXPECT_EQ(cell->AdBtn()->interactable(), !c.cooling);
            EXPECT_EQ(shown("ticketInfo"), c.tickets > 0);
            EXPECT_EQ(shown("adTicketIcon"), c.tickets > 0);
            EXPECT_EQ(shown("adIcon"), c.tickets == 0);
            if (c.tickets > 0) EXPECT_EQ(TextOf(cell, "adTicketCountText"), std::to_string(c.tickets));
            EXPECT_EQ(shown("redPointTip"), c.redPoint);
            EXPECT_EQ(shown("countDownText"), c.cooling);
            if (c.cooling) EXPECT_NE(TextOf(cell, "countDownText").find("2H:0M"), std::string::npos);
            info->openAdGetDateTime = plat::DateTime::MinValue();
        }
        User().ticketSkipAd = 0;
    });
    ASSERT_EQ(game.Play(), 0) << game.failure;
}
