#include <gtest/gtest.h>

#include "../ui/InProcessGame.h"
#include "GameMain/Scripts/Data/Player/BulkSaleItem.h"
#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "GameMain/Scripts/UI/UIShop/UIOpenChestForm.h"
#include "GameMain/Scripts/UI/UIShop/UIShopForm.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

using namespace Varnel;

namespace {
plat::GameObject* ShopChild(const char* name) {
    auto* form = InProcessGame::Open(EnumUIForm::UIShopForm);
    auto* finder = form ? form->gameObject()->GetComponent<UIBehavior>() : nullptr;
    return finder ? finder->FindGameObject(name) : nullptr;
}
void RunShopTestPage(bool devTools) {
    InProcessGame game(devTools ? "shop-gm-on" : "shop-gm-off", devTools);
    game.Do("open", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm); });
    game.WaitForForm(EnumUIForm::UIShopForm);
    game.Do("test page", [devTools] {
        plat::GameObject* open = ShopChild("gmOpen");
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->activeInHierarchy(), devTools);
        auto* form = dynamic_cast<UIShopForm*>(InProcessGame::Open(EnumUIForm::UIShopForm));
        form->OnClickOpenGM();
        EXPECT_EQ(ShopChild("gmPage")->activeSelf(), devTools) << "the page opens only with --dev-tools";
        const int before = InProcessGame::Player()->GetItemCount(Data::EnumItemType::EpicKey);
        form->AddEpicKeys();  // the input holds 10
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
    InProcessGame game("shop-open-chest");
    for (int round = 0; round < 2; ++round) {
        game.Do("open", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIOpenChestForm); });
        game.WaitForForm(EnumUIForm::UIOpenChestForm);
        game.Do("open page and claim", [] {
            auto* form = dynamic_cast<UIOpenChestForm*>(InProcessGame::Open(EnumUIForm::UIOpenChestForm));
            ASSERT_NE(form, nullptr);
            EXPECT_TRUE(form->OpenPage()->activeSelf());
            EXPECT_FALSE(form->ShowPage()->activeSelf());
            EXPECT_EQ(form->Title()->text(), "YOU GOT");
            form->ShowReward();
            EXPECT_TRUE(form->ShowPage()->activeSelf());
            form->ClaimButton()->onClick.Invoke();
        });
        game.Until("closed", [] { return InProcessGame::Open(EnumUIForm::UIOpenChestForm) == nullptr; });
    }
    game.Do("bulk sale saved", [] {
        auto& user = *InProcessGame::Player()->userData;
        const plat::DateTime day(2026, 5, 4);
        user.shopBulkSaleInfo.Set(
            day, {std::make_shared<Data::BulkSaleItem>(1, "5", false, 7, "RARE\nCHEST KEYS", 45, 50, 10,
                                                       plat::DateTime::MinValue(), day)});
        ASSERT_TRUE(InProcessGame::Player()->SaveData());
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
