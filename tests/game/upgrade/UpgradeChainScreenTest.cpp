#include <gtest/gtest.h>

#include "GameMain/Scripts/Data/Upgrade/DataUpgrade.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Definition/UserGuideType.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/UIUpgrade/UIUpgradeAttrCell.h"
#include "GameMain/Scripts/UI/UIUpgrade/UIUpgradeTipItem.h"
#include "GameMain/Scripts/UI/UIUpgradeAttributeForm.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "ScreenRun.h"
#include "platform/engine/ui/RecyclableScrollRect.h"
#include "platform/engine/ui/Text.h"

using namespace Varnel;
using Data::EnumEffectType;

namespace {

UIUpgradeAttributeForm* Chain() {
    return dynamic_cast<UIUpgradeAttributeForm*>(
        UIExtension::GetUIForm(*GameEntry::UI(), EnumUIForm::UIUpgradeAttributeForm));
}
UIUpgradeAttrCell* CellOf(int id) {
    UIUpgradeAttributeForm* form = Chain();
    plat::RectTransform* cell = form ? form->List()->CellAt(form->IndexOfId(id)) : nullptr;
    return cell ? cell->gameObject()->GetComponent<UIUpgradeAttrCell>() : nullptr;
}
plat::GameObject* Lock(int id) {
    UIUpgradeAttrCell* cell = CellOf(id);
    plat::Transform* lock = cell ? cell->transform()->Find("root/up/lockShow") : nullptr;
    return lock ? lock->gameObject() : nullptr;
}
plat::GameObject* TipChild(const char* name) {
    auto* finder = Chain()->Tip()->gameObject()->GetComponent<UIBehavior>();
    return finder->FindGameObject(name);
}
bool TipShown() {
    return Chain()->Tip()->gameObject()->activeSelf();
}
// Where the lower edge of a row sits, from the top of the view.
float LowerEdgeInView(int index) {
    plat::RecyclableScrollRect* list = Chain()->List();
    return (index + 1) * list->rowHeight() - list->scrollOffset();
}
// The chain's length is content: the list holds every node between two padding rows at each end.
int ChainNodes() {
    return static_cast<int>(GameEntry::Data()->GetData<Data::DataUpgrade>()->GetDicData().Count());
}

float ViewHeight() {
    return Chain()->List()->rectTransform()->rect().height;
}

}  // namespace

// A new profile with exactly the first node's price: the next node sits just below the middle, carries the
// red point and a white price; buying it takes exactly its price and the chain moves on.
TEST(UpgradeChainScreen, BuyTheNextNodeWithExactlyItsPrice) {
    ScreenRun run("chain-buy");
    std::int64_t cost1 = 0;
    run.Do("profile", [&] {
        auto* chain = GameEntry::Data()->GetData<Data::DataUpgrade>();
        cost1 = chain->GetUpgradeData(1)->Cost();
        ScreenRun::User().coinNum = BIorF(cost1);
        ASSERT_TRUE(UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIUpgradeAttributeForm));
    });
    run.Then("chain open", [] { return Chain() && Chain()->Visible(); });
    run.Frames(20);
    run.Do("opened at the next node", [] {
        UIUpgradeAttributeForm* form = Chain();
        const auto& ids = form->UpgradeIds();
        const int nodes = ChainNodes();
        ASSERT_GT(nodes, 12);
        ASSERT_EQ(ids.size(), static_cast<std::size_t>(nodes + 4));
        EXPECT_EQ(ids[0], -1);
        EXPECT_EQ(ids[1], -1);
        EXPECT_EQ(ids[2], nodes);
        EXPECT_EQ(ids[nodes + 1], 1);
        EXPECT_EQ(ids[nodes + 2], -1);
        EXPECT_EQ(ids[nodes + 3], -1);
        // The lower edge of node 2's row on the middle, unless the list's end holds it lower.
        const float edge = LowerEdgeInView(form->IndexOfId(2));
        EXPECT_TRUE(std::abs(edge - ViewHeight() / 2) < 1 ||
                    form->List()->scrollOffset() == form->List()->maxScrollOffset())
            << edge;
        ASSERT_NE(CellOf(1), nullptr) << "node 1 is in view";
        EXPECT_TRUE(CellOf(1)->HasRedPoint()) << "coins equal to the cost are enough";
        // The main screen seeds the unlock map with locked entries: the dot needs the function unlocked.
        EXPECT_TRUE(ScreenRun::Player()->IsShowUpgradeRedPoint() ||
                    !std::get<0>(
                        ScreenRun::Player()->CheckFunctionUnlockedAndShow(Data::FunctionUnlockType::Upgrade)))
            << "the tab's dot follows the same rule";
        ASSERT_NE(CellOf(2), nullptr);
        EXPECT_FALSE(CellOf(2)->HasRedPoint()) << "only the next node";
        EXPECT_LE(form->List()->cellObjectCount(), 12) << "a screenful of cells";
        EXPECT_FALSE(TipShown());
    });
    run.Screenshot("chain-open");
    run.Do("tap node 1", [] { ScreenRun::Tap(Lock(1)); });
    run.Frames(3);
    run.Do("tooltip", [] {
        EXPECT_TRUE(TipShown());
        EXPECT_EQ(Chain()->SelectCell(), CellOf(1));
        EXPECT_TRUE(TipChild("btnUnlock")->activeSelf());
        EXPECT_FALSE(TipChild("textTip")->activeSelf());
        EXPECT_EQ(TipChild("textPrice")->GetComponent<plat::Text>()->color, plat::Color(1, 1, 1, 1));
    });
    run.Screenshot("chain-tooltip");
    run.Do("tap node 1 again", [] { ScreenRun::Tap(Lock(1)); });
    run.Frames(3);
    run.Do("toggled off", [] { EXPECT_FALSE(TipShown()); });
    run.Do("and on", [] { ScreenRun::Tap(Lock(1)); });
    run.Frames(3);
    run.Do("buy", [] {
        ASSERT_TRUE(TipShown());
        ScreenRun::Tap(TipChild("btnUnlock"));
    });
    run.Frames(5);
    run.Do("bought", [&] {
        auto& user = ScreenRun::User();
        EXPECT_EQ(user.maxUnlockUpgradeId, 1);
        EXPECT_EQ(user.coinNum.bi, plat::BigInteger(0)) << "exactly the price was taken";
        EXPECT_EQ(user.upgradeBuffDic.At(EnumEffectType::Attack), 5);
        EXPECT_TRUE(*user.userGuideDic.Find(Data::UserGuideType::UpgradeUnlock));
        EXPECT_FALSE(TipShown());
        // The cell of node 4 (the new highest plus three) now has its lower edge on the middle.
        EXPECT_NEAR(LowerEdgeInView(Chain()->IndexOfId(4)), ViewHeight() / 2, 1.0f);
        ASSERT_NE(CellOf(1), nullptr);
        EXPECT_FALSE(CellOf(1)->HasRedPoint());
        EXPECT_FALSE(Lock(1)->activeSelf()) << "a bought node has no tap target";
        EXPECT_FALSE(CellOf(2)->HasRedPoint()) << "no coins left";
        EXPECT_FALSE(ScreenRun::Player()->IsShowUpgradeRedPoint());
    });
    run.Screenshot("chain-bought");
    run.Do("coins for node 2",
           [] { ScreenRun::Player()->AddCoin(BIorF(static_cast<std::int64_t>(118)), "Test", "Test", true); });
    run.Frames(3);
    run.Do("the red point follows the coins", [] { EXPECT_TRUE(CellOf(2)->HasRedPoint()); });
    // The marker sits on the first attack node of the next player level.
    run.Do("to the marker", [] { Chain()->List()->ScrollToIndex(Chain()->IndexOfId(7)); });
    run.Frames(2);
    run.Do("marker", [] {
        ASSERT_NE(CellOf(7), nullptr);
        EXPECT_TRUE(CellOf(7)->CarriesMarker()) << "node 7: attack at level 2";
        EXPECT_FALSE(CellOf(8)->CarriesMarker());
    });
    run.Screenshot("chain-marker");
    run.Play();
}

// The purchase holds its own rules: a node out of order or above the player's level is not bought even
// when its buy action runs, and the tutorial step ends only once.
TEST(UpgradeChainScreen, ThePurchaseChecksOrderAndLevelItself) {
    ScreenRun run("chain-gates");
    run.Do("open", [] {
        ScreenRun::User().coinNum = BIorF(static_cast<std::int64_t>(1000000));
        ScreenRun::User().maxUnlockUpgradeId = 5;
        ASSERT_TRUE(UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIUpgradeAttributeForm));
    });
    run.Then("chain open", [] { return Chain() && Chain()->Visible(); });
    run.Frames(5);
    run.Do("buy out of order and above the level", [] {
        auto* chain = GameEntry::Data()->GetData<Data::DataUpgrade>();
        UIUpgradeTipItem* tip = Chain()->Tip();
        for (int id : {8, 7}) {  // 8: not the next node; 7: next after 6, but level 2 (the player is 1)
            tip->SetData(chain->GetUpgradeData(id), nullptr);
            tip->OnClickUnlockBtn();
            EXPECT_EQ(ScreenRun::User().maxUnlockUpgradeId, 5) << id;
        }
        tip->SetData(chain->GetUpgradeData(6), [] { Chain()->OnCostCoinSuccess(); });
        tip->OnClickUnlockBtn();
        EXPECT_EQ(ScreenRun::User().maxUnlockUpgradeId, 6);
        ScreenRun::User().userGuideDic.Set(Data::UserGuideType::UpgradeUnlock, true);
        ScreenRun::User().playerLevel = 2;
        tip->SetData(chain->GetUpgradeData(7), [] { Chain()->OnCostCoinSuccess(); });
        tip->OnClickUnlockBtn();
        EXPECT_EQ(ScreenRun::User().maxUnlockUpgradeId, 7) << "the level reached opens node 7";
    });
    run.Play();
}

// A long fling through the whole chain: a screenful of cells shows the right nodes all the way; every node
// bought shows the top.
TEST(UpgradeChainScreen, ALongScrollReusesAScreenfulOfCells) {
    ScreenRun run("chain-scroll");
    run.Do("open", [] {
        ASSERT_TRUE(UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIUpgradeAttributeForm));
    });
    run.Then("chain open", [] { return Chain() && Chain()->Visible(); });
    run.Frames(5);
    auto drags = std::make_shared<int>(0);
    auto frame = std::make_shared<int>(0);
    // Twenty downward drags from the bottom of the chain: each pulls the content down by 540 pixels, towards
    // the later nodes.
    run.Then("fling", [drags, frame] {
        plat::RecyclableScrollRect* list = Chain()->List();
        const plat::Vector2 centre = plat::AutoplayScript::ScreenPointOf(list->gameObject());
        const int step = (*frame)++ % 12;
        if (step < 10) {
            plat::Input::QueuePointer({centre.x, centre.y + 300 - step * 60.0f}, step < 9);
        } else if (step == 11) {
            ++*drags;
            for (int i = list->firstVisibleIndex(); i <= list->lastVisibleIndex(); ++i) {
                plat::RectTransform* cell = list->CellAt(i);
                EXPECT_NE(cell, nullptr) << i;
                if (!cell) continue;
                const int id = Chain()->UpgradeIds()[i];
                EXPECT_EQ(cell->gameObject()->GetComponent<UIUpgradeAttrCell>()->GetId(), id) << i;
            }
            EXPECT_LE(list->cellObjectCount(), 12);
        }
        return *drags >= 20;
    });
    run.Frames(30);
    run.Do("moved up the chain",
           [] { EXPECT_LT(Chain()->List()->scrollOffset(), Chain()->List()->maxScrollOffset() - 6000); });
    run.Screenshot("chain-scrolled");
    run.Do("all bought", [] {
        ScreenRun::User().maxUnlockUpgradeId = ChainNodes();
        Chain()->Close();
    });
    run.Frames(3);
    run.Do("reopen", [] {
        ASSERT_TRUE(UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIUpgradeAttributeForm));
    });
    run.Then("chain open", [] { return Chain() && Chain()->Visible(); });
    run.Frames(3);
    run.Do("top", [] {
        EXPECT_EQ(Chain()->List()->scrollOffset(), 0.0f) << "no node past the last: the top";
        for (int i = 0; i < ChainNodes() + 4; ++i) {
            if (UIUpgradeAttrCell* c = CellOf(Chain()->UpgradeIds()[i])) {
                EXPECT_FALSE(c->HasRedPoint());
            }
        }
    });
    run.Screenshot("chain-top");
    run.Play();
}
