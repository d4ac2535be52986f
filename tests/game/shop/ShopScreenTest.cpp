/*
 * Opens the shop screen in a scripted run, compares what it built with the data tables and the
 * profile, then closes and reopens it. The steps are queued on a ScreenRun and carried out by
 * Play, so values passed between them live in the test body. The main step works out the expected
 * rows of cell names from the tables and compares them with the rows on the screen, then checks
 * the class of each cell. The address of the first section is kept to show that reopening reuses
 * it.
 */
#include <gtest/gtest.h>

#include "../upgrade/ScreenRun.h"
#include "GameMain/Scripts/Data/Chest/DataChest.h"
#include "GameMain/Scripts/Data/DailyShop/DataDailyShop.h"
#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/Data/Player/ShopChestInfo.h"
#include "GameMain/Scripts/Data/Shop/DataShopCategory.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIShop/UIShopBulkSaleCell.h"
#include "GameMain/Scripts/UI/UIShop/UIShopCategoryItem.h"
#include "GameMain/Scripts/UI/UIShop/UIShopForm.h"
#include "GameMain/Scripts/UI/UIShop/UIShopItemCell.h"
#include "GameMain/Scripts/UI/UIShop/UIShopSuppliesCell.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "ShopTestKit.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/ui/UIModule.h"

using namespace Varnel;

namespace {

using ShopTestKit::Shop;

// The form can be open before it is visible or has its sections, so all three are needed before a
// step may use Sections().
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
    // A few frames go by before the picture is taken and the rows are read.
    run.Frames(10);
    run.Screenshot("shop-top");
    // Kept only to compare addresses after the reopening.
    const UIShopCategoryItem* first = nullptr;
    run.Do("sections", [&] {
        const auto& sections = *Shop()->Sections();
        auto* categories = GameEntry::Data()->GetData<Data::DataShopCategory>();
        // Starts above any id the table is expected to hold, so the first row read replaces it.
        int lowest = 1 << 30;
        for (const auto& [id, row] : categories->GetAllData()) lowest = std::min(lowest, id);
        EXPECT_EQ(sections.count(lowest), 0u) << "the lowest-id category gets no section";
        EXPECT_EQ(sections.size(), categories->GetAllData().Count() - 1);
        // Walks the sections by ascending id and wants each further down among its siblings than
        // the one before; -1 lets the first stand at index 0.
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
        // Each section under its category's title, its offers in the table's order (the daily one in the
        // order drawn), three to a row; each cell of the kind its offer needs.
        for (const auto& [id, section] : sections) {
            SCOPED_TRACE(id);
            const auto& row = *categories->GetShopCategoryData(id);
            // The const is cast away only because the lookup helpers take a non-const object;
            // nothing is changed here.
            EXPECT_EQ(ShopTestKit::TextOf(const_cast<UIShopCategoryItem*>(section), "textTitle"),
                      Data::DataText::Localized(row.Name()));
            // The daily section shows what was drawn and stored in the profile; every other
            // section follows its category's own list.
            const std::vector<int> ids = id == UIShopCategoryItem::DailyShopCategoryId
                                             ? ScreenRun::User().dailyShopItemIds
                                             : row.ItemId();
            // Both are lists of rows, so one comparison covers the names, their order and the row
            // breaks. Six ids give two rows of three; a seventh would begin a third row of one.
            std::vector<std::vector<std::string>> expected, shown;
            for (size_t i = 0; i < ids.size(); ++i) {
                if (i % 3 == 0) expected.emplace_back();
                expected.back().push_back("shop_" + std::to_string(ids[i]));
            }
            auto* finder = FormLookup::Behavior(const_cast<UIShopCategoryItem*>(section)->gameObject());
            // The templates must stay hidden, otherwise they would show up as extra empty cells
            // beside the real ones.
            for (const char* hidden :
                 {"uiShopItemParent", "uiShopItemCell", "uiShopSuppliesCell", "uiShopBulkSaleCell"})
                EXPECT_FALSE(finder->FindGameObject(hidden)->activeSelf()) << "the template " << hidden;
            for (plat::Transform* r : section->Rows()) {
                EXPECT_TRUE(r->gameObject()->activeSelf());
                EXPECT_EQ(r->parent(), finder->FindGameObject("categoryContent")->transform());
                shown.emplace_back();
                for (int c = 0; c < r->childCount(); ++c) {
                    plat::GameObject* cell = r->GetChild(c)->gameObject();
                    EXPECT_TRUE(cell->activeSelf()) << cell->name();
                    shown.back().push_back(cell->name());
                }
            }
            EXPECT_EQ(shown, expected);
            for (int shopId : ids) {
                auto it = section->Cells().find(shopId);
                ASSERT_NE(it, section->Cells().end()) << shopId;
                // The kind follows from the table that knows the id: the chest table, the daily
                // table, or neither for a plain item cell. The three checks below also fail when a
                // cell is of a second kind it should not be.
                const bool chest =
                    GameEntry::Data()->GetData<Data::DataChest>()->GetDataChest(shopId) != nullptr;
                const bool daily =
                    GameEntry::Data()->GetData<Data::DataDailyShop>()->GetDailyShopData(shopId) != nullptr;
                EXPECT_EQ(dynamic_cast<UIShopSuppliesCell*>(it->second) != nullptr, chest) << shopId;
                EXPECT_EQ(dynamic_cast<UIShopBulkSaleCell*>(it->second) != nullptr, daily) << shopId;
                EXPECT_EQ(dynamic_cast<UIShopItemCell*>(it->second) != nullptr, !chest && !daily) << shopId;
            }
        }
    });
    run.Do("drag down", [] {
        // The view may be missing, in which case the drag is skipped and only the picture differs.
        if (plat::ScrollRect* view = Shop()->ScrollView()) view->SetVerticalNormalizedPosition(0.62f);
    });
    run.Frames(10);
    run.Screenshot("shop-daily");
    // Leaves the shop the way the main form does, by announcing another tab, rather than by
    // closing the form directly.
    run.Do("other tab",
           [] { UpgradeScreenKit::Fire(MainFormTogglesEventArgs::Create(MainFormToggleType::Upgrade)); });
    // Both a form that is gone and one that is only hidden count as closed.
    run.Then("closed", [] { return !Shop() || !Shop()->Visible(); });
    run.Do("reopen", [] { OpenShop(); });
    run.Then("shown again", [] { return ShopShown(); });
    // The same address means that the section was refreshed in place; a rebuilt one would be a new
    // object.
    run.Do("same sections", [&] { EXPECT_EQ(Shop()->Sections()->begin()->second, first); });
    run.Play();
}
