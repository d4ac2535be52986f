/*
 * Drives the shop and opened-chest forms inside an in-process game and checks the profile, the
 * save file and the widgets afterwards. Each test names a scenario, queues its steps with Do,
 * WaitForForm, Until and Wait, and ends with Play, which runs them and returns 0 on success.
 * Because the steps run later, what they share lives in locals of the test body, captured by
 * reference: a step that finds a cell or notes a count leaves it there for the steps behind it.
 * Effects that need frames to show, such as closing, flying icons and events, are checked in a
 * later step.
 */
#include <gtest/gtest.h>

#include "../ui/InProcessGame.h"
#include "GameMain/Scripts/Data/Player/BulkSaleItem.h"
#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "GameMain/Scripts/Data/Shop/DataShop.h"
#include "GameMain/Scripts/Event/PlayerDiamondChangeEventArgs.h"
#include "GameMain/Scripts/Event/WatchAdSucceedEventArgs.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIItem/UIItemsFlyForm.h"
#include "GameMain/Scripts/UI/UIShop/UIOpenChestForm.h"
#include "GameMain/Scripts/UI/UIShop/UIShopAdMiniGemCell.h"
#include "GameMain/Scripts/UI/UIShop/UIShopBulkSaleCell.h"
#include "GameMain/Scripts/UI/UIShop/UIShopCategoryItem.h"
#include "GameMain/Scripts/UI/UIShop/UIShopForm.h"
#include "GameMain/Scripts/UI/UIShop/UIShopItemCell.h"
#include "GameMain/Scripts/UI/UIShop/UIShopSuppliesCell.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "ShopTestKit.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

using namespace Varnel;

namespace {
// Finds a named part of the open shop form through the form's UIBehavior. Gives null when the form
// is not open, has no UIBehavior or the lookup finds nothing, so callers have to check it before
// relying on the part.
plat::GameObject* ShopChild(const char* name) {
    auto* form = InProcessGame::Open(EnumUIForm::UIShopForm);
    auto* finder = form ? form->gameObject()->GetComponent<UIBehavior>() : nullptr;
    return finder ? finder->FindGameObject(name) : nullptr;
}
// Plays the same steps with the tools on or off. The flag goes both into the game and into the
// scenario name, so the two runs are separate scenarios, and every expectation is derived from it.
void RunShopTestPage(bool devTools) {
    InProcessGame game(devTools ? "shop-gm-on" : "shop-gm-off", devTools);
    game.Do("open", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm); });
    game.WaitForForm(EnumUIForm::UIShopForm);
    game.Do("test page", [devTools] {
        plat::GameObject* open = ShopChild("gmOpen");
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->activeInHierarchy(), devTools);
        auto* form = dynamic_cast<UIShopForm*>(InProcessGame::Open(EnumUIForm::UIShopForm));
        // Called directly rather than through the button, which is not shown without the flag: the
        // form itself has to refuse to open the page.
        form->OnClickOpenGM();
        EXPECT_EQ(ShopChild("gmPage")->activeSelf(), devTools) << "the page opens only with --dev-tools";
        // The check is on the difference, so it holds whatever number of keys the profile starts
        // with: 10 more with the tools, 0 more without.
        const int before = InProcessGame::Player()->GetItemCount(Data::EnumItemType::EpicKey);
        form->加高级钥匙();  // the input holds 10
        EXPECT_EQ(InProcessGame::Player()->GetItemCount(Data::EnumItemType::EpicKey),
                  before + (devTools ? 10 : 0));
    });
    ASSERT_EQ(game.Play(), 0) << game.failure;
}
}  // namespace

// The shop's test page is there only with --dev-tools.
TEST(ShopTestPage, OnlyWithDevTools) {
    RunShopTestPage(false);
    RunShopTestPage(true);
}

// The opened-chest screen opens on its open page titled "YOU GOT"; its claim button closes it and a second
// opening shows the open page again. A bulk-sale record goes through the save file unchanged.
TEST(ChestOpeningScreen, OpenClaimReopenAndBulkSaleRecordsSaved) {
    // Declared before the game so that it is already capturing when the game starts and still
    // there when the last step searches it.
    plat::LogCapture log;
    // A handle rather than a raw pointer, because the closed form's object may be gone by the time
    // it is looked at; the handle can be tested first.
    plat::Handle<plat::GameObject> screen;
    InProcessGame game("shop-open-chest");
    for (int round = 0; round < 2; ++round) {
        game.Do("open", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIOpenChestForm); });
        game.WaitForForm(EnumUIForm::UIOpenChestForm);
        game.Do("open page and claim", [&screen] {
            auto* form = dynamic_cast<UIOpenChestForm*>(InProcessGame::Open(EnumUIForm::UIOpenChestForm));
            // A failed ASSERT leaves only this lambda, not the whole test.
            ASSERT_NE(form, nullptr);
            // Shown at every opening.
            EXPECT_TRUE(form->Visible());
            EXPECT_TRUE(form->gameObject()->activeSelf());
            screen = form->gameObject();
            EXPECT_TRUE(form->OpenPage()->activeSelf());
            EXPECT_FALSE(form->ShowPage()->activeSelf());
            EXPECT_EQ(form->Title()->text(), "YOU GOT");
            // Swaps the open page for the reward page; the claim comes after it, from the reward
            // page.
            form->ShowReward();
            EXPECT_TRUE(form->ShowPage()->activeSelf());
            EXPECT_FALSE(form->OpenPage()->activeSelf()) << "one page at a time";
            form->ClaimButton()->onClick.Invoke();
        });
        // Closing is waited for, not expected at once, and the next round may open the form only
        // after it.
        game.Until("closed", [] { return InProcessGame::Open(EnumUIForm::UIOpenChestForm) == nullptr; });
        // Either outcome counts as closed: the object is gone, or it is still kept but inactive.
        game.Do("hidden once closed", [&screen] { EXPECT_TRUE(!screen || !screen->activeSelf()); });
    }
    // The screen's fitting root is laid out at scale 1, as the screen expects of it.
    game.Do("no layout complaint", [&log] { EXPECT_FALSE(log.Contains("适配节点需要初始缩放为1")); });
    game.Do("bulk sale saved", [] {
        auto& user = *InProcessGame::Player()->userData;
        const plat::DateTime day(2026, 5, 4);
        // The price fields agree with each other: 50 less 10 percent is 45. The subtitle holds a
        // line break, so the record also shows that the save format keeps one inside a string.
        user.shopBulkSaleInfo.Set(
            day, {std::make_shared<Data::BulkSaleItem>(1, "5", false, 7, "RARE\nCHEST KEYS", 45, 50, 10,
                                                       plat::DateTime::MinValue(), day)});
        ASSERT_TRUE(InProcessGame::Player()->SaveData());
        // A second save object reads the file back from disk, so the checks below do not look at
        // the profile in memory. The folder is the scenario name given to the game above with
        // "inprocess-" in front; change both together.
        Data::ProfileSaveFile save(std::filesystem::path(VARNEL_BINARY_DIR) / "scenario" /
                                   "inprocess-shop-open-chest" / "userData.sav");
        auto saved = save.Load();
        ASSERT_TRUE(saved);
        auto* list = saved->shopBulkSaleInfo.Find(day);
        ASSERT_TRUE(list && list->size() == 1);
        const auto& r = *list->front();
        EXPECT_EQ(r.OrderIndex, 1);
        EXPECT_EQ(r.RewardInfo, "5");
        EXPECT_EQ(r.ItemType, 7);
        EXPECT_EQ(r.SubTitle, "RARE\nCHEST KEYS");
        EXPECT_EQ(r.CostGemNum, 45);
        EXPECT_EQ(r.OriginCostGemNum, 50);
        EXPECT_EQ(r.CostDiscount, 10);
        EXPECT_EQ(r.TodayDate, day);
    });
    ASSERT_EQ(game.Play(), 0) << game.failure;
}

// The fixed blocks of the shop form: the bulk-sale builder writes today's six offers once (saved at once)
// and binds a cell to each; the supplies builder adds a chest record for each key kind; the scroll routine
// clears the gem-shortage flag a frame later.
TEST(ShopFixedBlocks, BulkSaleSuppliesAndScrollToGems) {
    InProcessGame game("shop-fixed-blocks");
    game.Do("open", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm); });
    game.WaitForForm(EnumUIForm::UIShopForm);
    game.Do("bulk sale", [] {
        auto* form = dynamic_cast<UIShopForm*>(InProcessGame::Open(EnumUIForm::UIShopForm));
        ASSERT_NE(form, nullptr);
        auto& user = *InProcessGame::Player()->userData;
        // Starts from no list at all, so the count of 1 below comes from the two builder calls
        // alone.
        user.shopBulkSaleInfo.Clear();
        form->LoadBulkSaleContent();
        form->LoadBulkSaleContent();  // the same day keeps its list
        ASSERT_EQ(user.shopBulkSaleInfo.Count(), 1u);
        // A reference into the profile, not a copy: the discount checks further down read the
        // changed records through it.
        const auto& list = user.shopBulkSaleInfo.begin()->second;
        ASSERT_EQ(list.size(), 6u);
        // Each cost is the original price less the discount: 90 less 10 percent is 81, and 1530
        // gives 1377. The first offer is free, with no price and no discount.
        struct Expected {
            const char* reward;
            const char* subTitle;
            int itemType, cost, origin, discount;
        } expected[] = {{"20", "RANDOM\nHERO CARDS", 6, 0, 0, 0},
                        {"5", "RARE\nCHEST KEYS", 7, 45, 50, 10},
                        {"UNCOMMON", "COLLECTOR'S\nRING", 11, 81, 90, 10},
                        {"100", "HERO\nUNLOCK CARDS", 5, 90, 100, 10},
                        {"1734", "COINS", 3, 180, 200, 10},
                        {"", "UNLOCK\nNEW HERO", 9, 1377, 1530, 10}};
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const auto& r = *list[i];
            EXPECT_EQ(r.OrderIndex, i);
            EXPECT_EQ(r.RewardInfo, expected[i].reward);
            EXPECT_EQ(r.SubTitle, expected[i].subTitle);
            EXPECT_EQ(r.ItemType, expected[i].itemType);
            EXPECT_EQ(r.CostGemNum, expected[i].cost);
            EXPECT_EQ(r.OriginCostGemNum, expected[i].origin);
            EXPECT_EQ(r.CostDiscount, expected[i].discount);
            EXPECT_FALSE(r.Purchased);
            // The record repeats the day under which its list is stored.
            EXPECT_EQ(r.TodayDate, user.shopBulkSaleInfo.begin()->first);
        }
        auto* finder = form->gameObject()->GetComponent<UIBehavior>();
        plat::GameObject* content = finder->FindGameObject("bulkSaleContent");
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->transform()->childCount(), 12);
        // A bound cell's bulk discount: ten points more off every record of the day, the cost recomputed
        // in whole gems; a cell bound to no record of the profile changes nothing.
        auto* bound = content->transform()->GetChild(1)->gameObject()->GetComponent<UIShopBulkSaleCell>();
        ASSERT_NE(bound, nullptr);
        bound->UpdateBulkDiscount();
        // The cost is taken from the original price, not from the already reduced one: 100 less 20
        // percent is 80, while a second 10 percent off 90 would give 81. The free offer stays at 0
        // although its discount rises to 10.
        const int costs[] = {0, 40, 72, 80, 160, 1224};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(list[i]->CostDiscount, expected[i].discount + 10) << i;
            EXPECT_EQ(list[i]->CostGemNum, costs[i]) << i;
        }
        // A copy of a real record with an index that none of the six has, so the cell's lookup in
        // the profile finds no match. Had the update run on the list again, the discount of record
        // 1 would be 30.
        Data::BulkSaleItem stranger = *list[0];
        stranger.OrderIndex = 99;
        bound->ConfigureCell(stranger);
        bound->UpdateBulkDiscount();
        EXPECT_EQ(list[1]->CostDiscount, 20) << "bound to nothing";
        Data::ProfileSaveFile save(std::filesystem::path(VARNEL_BINARY_DIR) / "scenario" /
                                   "inprocess-shop-fixed-blocks" / "userData.sav");
        auto saved = save.Load();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->shopBulkSaleInfo.Count(), 1u) << "the new day's list is saved at once";

        // Emptied first, so that the records found below must be the ones the builder adds.
        user.shopChestOpenedInfo.Clear();
        form->LoadSuppliesContent();
        for (int kind : {7, 8}) {
            // Find gives a pointer to the stored pointer, so both levels are checked before the
            // record is read.
            auto* chest = user.shopChestOpenedInfo.Find(kind);
            ASSERT_TRUE(chest && *chest) << kind;
            EXPECT_FALSE((*chest)->AdOpenBool);
            EXPECT_EQ((*chest)->LatestAdOpenDateTime, plat::DateTime::MinValue());
            EXPECT_TRUE((*chest)->OpenedGearTypes.empty());
        }
        EXPECT_EQ(finder->FindGameObject("suppliesContent")->transform()->childCount(), 2);

        InProcessGame::Player()->isGem = true;
        // The flag is still set straight after the start, since the routine has not passed its
        // first wait; the Until step below sees it cleared.
        form->StartCoroutine(form->JumpTo());
        EXPECT_TRUE(InProcessGame::Player()->isGem) << "the routine waits a frame";
    });
    game.Until(
        "scrolled", [] { return !InProcessGame::Player()->isGem; }, 10);
    ASSERT_EQ(game.Play(), 0) << game.failure;
}

// The cells' members that the running shop does not reach: the supplies gift grants the 20 coins it flies
// in, the guaranteed quality is 4, and an item cell told that no video is ready opens the notice.
TEST(ShopCellExtras, SuppliesGiftGuaranteeQualityAndTheAdNotice) {
    ShopTestKit::FlightSteps flight;
    std::int64_t coins = 0;
    InProcessGame game("shop-cell-extras");
    game.Do("open", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm); });
    game.WaitForForm(EnumUIForm::UIShopForm);
    game.Do("cells", [&] {
        auto* form = dynamic_cast<UIShopForm*>(InProcessGame::Open(EnumUIForm::UIShopForm));
        // The form can be there before its sections are, so both are checked.
        ASSERT_TRUE(form && form->Sections());
        UIShopSuppliesCell* chest = nullptr;
        UIShopItemCell* item = nullptr;
        // Takes the first cell of each kind, whatever section it is in. A cast to the wrong kind
        // gives null, so the search simply goes on with the next cell.
        for (auto& [id, section] : *form->Sections())
            for (auto& [shopId, cell] : section->Cells()) {
                if (!chest) chest = dynamic_cast<UIShopSuppliesCell*>(cell);
                if (!item) item = dynamic_cast<UIShopItemCell*>(cell);
            }
        ASSERT_TRUE(chest && item);
        EXPECT_EQ(chest->GetGuaranteeQuality(), 4);
        // Copied before the grant; the number also goes into the shared local, because the counter
        // steps are compared with it much later.
        const BIorF before = InProcessGame::Player()->userData->coinNum;
        coins = static_cast<std::int64_t>(before);
        // Listening has to begin before the gift is granted, or the first steps of the flight
        // could be missed.
        flight.Listen();
        // The coins are in the profile as soon as this returns; the flying icons only replay the
        // gain on the counter afterwards.
        chest->AddPlayerResource();
        EXPECT_EQ(static_cast<std::int64_t>(InProcessGame::Player()->userData->coinNum),
                  static_cast<std::int64_t>(before) + 20);
        item->DisplayAdNotReadyMessage(true);
        item->DisplayAdNotReadyMessage(false);
    });
    game.WaitForForm(EnumUIForm::UIItemsFlyForm);
    game.Do("the icons burst from the centre", [] {
        auto* fly = dynamic_cast<UIItemsFlyForm*>(InProcessGame::Open(EnumUIForm::UIItemsFlyForm));
        ASSERT_TRUE(fly && fly->Items().size() >= 6u);
        // The last icon leaves a quarter of a second after the first, so it still stands where all start.
        EXPECT_EQ(fly->Items()[5].item->transform()->localPosition(), plat::Vector3::zero());
    });
    game.WaitForForm(EnumUIForm::UIAdNotReadyForm);
    game.Until("coins flown", [] { return InProcessGame::Open(EnumUIForm::UIItemsFlyForm) == nullptr; });
    game.Wait(2);
    game.Do("the counter stepped", [&] {
        // 20 coins over six icons: steps of 4 from the old count; the fifth reaches the new one.
        const int coin = static_cast<int>(UIItemsFlyParam::ItemType::COIN);
        // 20 over 6 is rounded up to 4, so five icons already carry the whole gain. The sixth goes
        // from the new count to the same count and is flagged as last too. The comparison covers
        // the order as well as the values.
        const std::vector<ShopTestKit::FlightSteps::Step> expected = {
            {coins, coins + 4, false, false, coin},      {coins + 4, coins + 8, false, false, coin},
            {coins + 8, coins + 12, false, false, coin}, {coins + 12, coins + 16, false, false, coin},
            {coins + 16, coins + 20, false, true, coin}, {coins + 20, coins + 20, false, true, coin}};
        EXPECT_EQ(flight.steps, expected);
    });
    ASSERT_EQ(game.Play(), 0) << game.failure;
}

// The ad reward cell, which no shop screen builds, placed in a layout of its own: each row is offered once a
// day and paid for with a skip-ad ticket (never a video), the first open row first; its amount shows, a
// claimed row is marked, and with no row open the button, the red point and the ticket icon go.
TEST(ShopCellExtras, TheAdRewardCellPaysEachRowOnceADayForATicket) {
    using namespace ShopTestKit;
    InProcessGame game("shop-ad-reward-cell");
    // Filled in by the layout step and used by the later ones, so it has to outlive Play, as do
    // the rows.
    UIShopAdMiniGemCell* cell = nullptr;
    std::vector<std::shared_ptr<Data::ShopData>> rows;
    game.Do("open", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm); });
    // A cell for offer 1001 exists only once the sections are built, and the layout step borrows
    // its font.
    game.Until("shop built", [] { return CellOf<UIShopItemCell>(1001) != nullptr; });
    game.Do("layout", [&] {
        // The amounts in the shop's own font, so that the cell can re-font them.
        plat::Text* model = FormLookup::Behavior(CellOf<UIShopItemCell>(1001)->gameObject())
                                ->FindTextMeshProUGUI("ItemNumText");
        ASSERT_NE(model, nullptr);
        plat::GameObject* root = plat::GameObject::Create("AdRewards", nullptr, true);
        // The only button in this layout, so it is the one ClaimButton() has to give back.
        plat::GameObject::Create("bg", root->transform(), true)->AddComponent<plat::Button>();
        for (const char* name : {"adContent", "adIcon", "adTicketIcon", "redPointImg"})
            plat::GameObject::Create(name, root->transform(), true);
        std::vector<plat::Text*> amounts;
        std::vector<plat::GameObject*> marks;
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i);
            plat::Text* amount =
                plat::GameObject::Create("amount" + n, root->transform(), true)->AddComponent<plat::Text>();
            amount->SetFont(model->font());
            amount->SetFontMaterial(model->fontSharedMaterial().name);
            amounts.push_back(amount);
            marks.push_back(plat::GameObject::Create("claimed" + n, root->transform(), true));
        }
        cell = root->AddComponent<UIShopAdMiniGemCell>();
        // The two lists run in parallel: entry i of each belongs to row i given to ConfigureCells.
        for (int i = 0; i < 2; ++i) {
            cell->gemItemsText.emplace_back(amounts[i]);
            cell->gemItemsClaimed.emplace_back(marks[i]);
        }
        auto* shop = FindData<Data::DataShop>();
        rows = {shop->GetShopData(1), shop->GetShopData(2)};
        ASSERT_TRUE(rows[0] && rows[1]);
        // No tickets and no record of earlier claims, so both rows start open and the first step
        // has nothing to pay with.
        User().ticketSkipAd = 0;
        User().shopCountAndTime.Clear();
        game.Count(WatchAdSucceedEventArgs::EventId);
        game.Count(PlayerDiamondChangeEventArgs::EventId);
    });
    game.Wait(1);  // the claim listener is added at the first frame
    struct Step {
        const char* what;
        int ticketsBefore;
        int gemGain;
        bool claimed0, claimed1, open;
    };
    // A negative ticket count keeps what the step before left. So 2 tickets pay the first row and
    // leave 1, that one pays the second and leaves 0, and the 5 set last stay 5 since no row is
    // open.
    const Step steps[] = {
        {"no ticket: no claim, no video", 0, 0, false, false, true},
        {"a ticket pays the first row", 2, 20, true, false, true},
        {"the next ticket the second row", -1, 120, true, true, false},
        {"nothing left today", 5, 0, true, true, false},
    };
    int claims = 0;
    for (const Step& s : steps) {
        // The row is captured by value, the rest by reference, since the step runs long after this
        // loop has moved on.
        game.Do(s.what, [&, s] {
            if (s.ticketsBefore >= 0) User().ticketSkipAd = s.ticketsBefore;
            // Configured again after the tickets are set, so that the cell shows and uses the new
            // number.
            cell->ConfigureCells(rows);
            const int gems = User().gem;
            const int tickets = User().ticketSkipAd;
            ASSERT_NE(cell->ClaimButton(), nullptr);
            cell->ClaimButton()->onClick.Invoke();
            EXPECT_EQ(User().gem, gems + s.gemGain);
            const bool paid = s.gemGain > 0;
            claims += paid;
            // A click that claims nothing must not cost a ticket, whether for want of an open row
            // or of a ticket.
            EXPECT_EQ(User().ticketSkipAd, tickets - (paid ? 1 : 0));
            EXPECT_EQ(TextOf(cell, "amount0"), "20");
            EXPECT_EQ(TextOf(cell, "amount1"), "120");
            EXPECT_EQ(PartShown(cell, "claimed0"), s.claimed0);
            EXPECT_EQ(PartShown(cell, "claimed1"), s.claimed1);
            EXPECT_EQ(cell->ClaimButton()->interactable(), s.open);
            EXPECT_EQ(PartShown(cell, "redPointImg"), s.open);
            // Read after the click: after the first claim 1 ticket is left and its icon stays,
            // after the second no row is open and it goes. The video icon is the exact opposite,
            // so one of the two is shown at every step.
            EXPECT_EQ(PartShown(cell, "adTicketIcon"), s.open && User().ticketSkipAd > 0);
            EXPECT_EQ(PartShown(cell, "adIcon"), !s.open || User().ticketSkipAd < 1);
        });
        game.Wait(1);
        game.Do(std::string(s.what) + ": announced", [&] {
            // The events are counted a little after the click, not in the same step. The totals
            // run 0, 1, 2, 2, so a click that pays nothing also announces nothing.
            EXPECT_EQ(game.counts[WatchAdSucceedEventArgs::EventId], claims);
            EXPECT_EQ(game.counts[PlayerDiamondChangeEventArgs::EventId], claims) << "the gem counter told";
        });
    }
    game.Do("the next day", [&] {
        for (const auto& row : rows) {
            // Moves the recorded claim a day back instead of the clock forward, which makes the
            // cell see a new day.
            plat::DateTime& last = (*User().shopCountAndTime.Find(row->Id()))->ViewAdTime;
            last = last.AddDays(-1);
        }
        cell->ConfigureCells(rows);
        EXPECT_FALSE(PartShown(cell, "claimed0"));
        EXPECT_FALSE(PartShown(cell, "claimed1"));
        EXPECT_TRUE(cell->ClaimButton()->interactable());
        // The 5 tickets of the last step are still there, as nothing could be claimed with them.
        EXPECT_TRUE(PartShown(cell, "adTicketIcon")) << "tickets are held";
        // The tickets spent elsewhere: the next flight's arrival refreshes the cell.
        User().ticketSkipAd = 0;
        InProcessGame::Fire(ItemUIChangeEventArgs::Create(0, 0, false, true, UIItemsFlyParam::ItemType::GEM));
    });
    game.Wait(2);
    game.Do("refreshed by an arrival", [&] {
        EXPECT_FALSE(PartShown(cell, "adTicketIcon"));
        EXPECT_TRUE(PartShown(cell, "adIcon"));
        // The layout was created without a parent, so no form takes it down; the test does it.
        plat::Object::Destroy(cell->gameObject());
    });
    ASSERT_EQ(game.Play(), 0) << game.failure;
}
