#include <gtest/gtest.h>

#include "../upgrade/ScreenRun.h"
#include "GameMain/Scripts/Data/Player/ShopChestInfo.h"
#include "GameMain/Scripts/Data/Shop/DataShopCategory.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/UIShop/UIShopBulkSaleCell.h"
#include "GameMain/Scripts/UI/UIShop/UIShopCategoryItem.h"
#include "GameMain/Scripts/UI/UIShop/UIShopForm.h"
#include "GameMain/Scripts/UI/UIShop/UIShopItemCell.h"
#include "GameMain/Scripts/UI/UIShop/UIShopSuppliesCell.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "ShopTestKit.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/ui/UIModule.h"

using namespace Varnel;

namespace {

using ShopTestKit::Shop;

bool ShopShown() {
    UIShopForm* form = Shop();
    return form && form->Visible() && form->Sections();
}
void OpenShop() {
    UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIShopForm);
}

}  // namespace

// The shop opens with one section per category but the lowest id, in id order, the daily shop showing six
// drawn offers; a reopening of the same form refreshes the same sections.
TEST(ShopScreen, SectionsBuiltOnceAndRefreshedOnReopen) {
    ScreenRun run("shop-sections");
    run.Do("open", [] { OpenShop(); });
    run.Then("shown", [] { return ShopShown(); });
    run.Frames(10);
    run.Screenshot("shop-top");
    const UIShopCategoryItem* first = nullptr;
    run.Do("sections", [&] {
        const auto& sections = *Shop()->Sections();
        auto* categories = GameEntry::Data()->GetData<Data::DataShopCategory>();
        int lowest = 1 << 30;
        for (const auto& [id, row] : categories->GetAllData()) lowest = std::min(lowest, id);
        EXPECT_EQ(sections.count(lowest), 0u) << "the lowest-id category gets no section";
        EXPECT_EQ(sections.size(), categories->GetAllData().Count() - 1);
        int position = -1;
        for (const auto& [id, section] : sections) {
            EXPECT_GT(section->transform()->GetSiblingIndex(), position) << "ascending id order: " << id;
            position = section->transform()->GetSiblingIndex();
        }
        const UIShopCategoryItem* daily = sections.at(UIShopCategoryItem::DailyShopCategoryId);
        EXPECT_EQ(daily->Cells().size(), 6u);
        EXPECT_EQ(ScreenRun::User().dailyShopItemIds.size(), 6u);
        first = sections.begin()->second;
        // Rows of three, in id order.
        for (const auto& [id, section] : sections)
            for (plat::Transform* row : section->Rows()) EXPECT_LE(row->childCount(), 3);
    });
    run.Do("drag down", [] {
        if (plat::ScrollRect* view = Shop()->ScrollView()) view->SetVerticalNormalizedPosition(0.62f);
    });
    run.Frames(10);
    run.Screenshot("shop-daily");
    run.Do("other tab",
           [] { UpgradeScreenKit::Fire(MainFormTogglesEventArgs::Create(MainFormToggleType::Upgrade)); });
    run.Then("closed", [] { return !Shop() || !Shop()->Visible(); });
    run.Do("reopen", [] { OpenShop(); });
    run.Then("shown again", [] { return ShopShown(); });
    run.Do("same sections", [&] { EXPECT_EQ(Shop()->Sections()->begin()->second, first); });
    run.Play();
}
