#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/Upgrade/DataUpgrade.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Definition/UserGuideType.h"
#include "GameMain/Scripts/Extension/EventSubscriber.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/UIUpgrade/UIUpgradeAttrCell.h"
#include "GameMain/Scripts/UI/UIUpgrade/UIUpgradeTipItem.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/UI/UIUpgradeAttributeForm.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "ScreenRun.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RecyclableScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/sound/AudioBackend.h"
#include "platform/framework/sound/SoundModule.h"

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
plat::GameObject* CellChild(int id, const char* name) {
    UIUpgradeAttrCell* cell = CellOf(id);
    auto* finder = cell ? cell->gameObject()->GetComponent<UIBehavior>() : nullptr;
    return finder ? finder->FindGameObject(name) : nullptr;
}
// The node the level marker belongs on: the first attack node of the player's next level.
int MarkedNode() {
    auto* chain = GameEntry::Data()->GetData<Data::DataUpgrade>();
    for (int id = 1; id <= chain->GetMaxId(); ++id) {
        auto node = chain->GetUpgradeData(id);
        if (node && node->AttriType() == "ATK" && node->PlayerLv() == ScreenRun::User().playerLevel + 1)
            return id;
    }
    return -1;
}
// Whether the form's level marker stands on the node's "linePos".
bool MarkerOn(int id) {
    plat::GameObject* marker = Chain()->gameObject()->GetComponent<UIBehavior>()->FindGameObject("line");
    plat::GameObject* at = CellChild(id, "linePos");
    if (!marker || !at) return false;
    const plat::Vector3 d = marker->transform()->position() - at->transform()->position();
    return std::abs(d.x) < 0.01f && std::abs(d.y) < 0.01f;
}
// Whether a sound of that name plays now.
bool Sounding(const char* name) {
    auto* backend = dynamic_cast<plat::NullAudioBackend*>(&GameEntry::Sound()->Backend());
    if (!backend) return false;
    for (const auto& [handle, playing] : backend->Sounds())
        if (playing.play.filePath.find(name) != std::string::npos) return true;
    return false;
}
// The first-purchase guide over the chain, while it is open.
UGuiForm* Guide() {
    return UIExtension::GetUIForm(*GameEntry::UI(), EnumUIForm::UIGuideUnlockUpgradeForm);
}
// Whether the object draws above the guide's mask (its own canvas sorting on top).
bool Lifted(plat::GameObject* o) {
    auto* canvas = o ? o->GetComponent<plat::Canvas>() : nullptr;
    return canvas && canvas->overrideSorting();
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
        // The first purchase is guided: the guide opens over the chain and lifts node 1's lock above its
        // mask.
        ASSERT_NE(Guide(), nullptr);
        EXPECT_TRUE(Lifted(Lock(1)));
        EXPECT_FALSE(Lifted(Lock(2)));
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
        const plat::Vector3 at = Chain()->Tip()->transform()->position();
        EXPECT_NEAR(at.x, CellOf(1)->Position().x, 0.01f) << "the tip stands on its node";
        EXPECT_NEAR(at.y, CellOf(1)->Position().y, 0.01f);
        // The guide moves on to the buy button: the lock goes back under the mask, the button comes up.
        ASSERT_NE(Guide(), nullptr);
        EXPECT_FALSE(Lifted(Lock(1)));
        EXPECT_TRUE(Lifted(TipChild("btnUnlock")));
    });
    run.Screenshot("chain-tooltip");
    run.Do("tap node 1 again", [] { ScreenRun::Tap(Lock(1)); });
    run.Frames(3);
    run.Do("toggled off", [] { EXPECT_FALSE(TipShown()); });
    // The background's button hides the tip, and never shows it.
    run.Do("the background, tip hidden", [] {
        Chain()->gameObject()->GetComponent<UIBehavior>()->FindButton("btnBg")->onClick.Invoke();
        EXPECT_FALSE(TipShown());
    });
    run.Do("and on", [] { ScreenRun::Tap(Lock(1)); });
    run.Frames(3);
    run.Do("the background, tip shown", [] {
        ASSERT_TRUE(TipShown());
        Chain()->gameObject()->GetComponent<UIBehavior>()->FindButton("btnBg")->onClick.Invoke();
        EXPECT_FALSE(TipShown());
    });
    run.Do("on again", [] { ScreenRun::Tap(Lock(1)); });
    run.Frames(3);
    run.Do("buy", [] {
        ASSERT_TRUE(TipShown());
        ScreenRun::Tap(TipChild("btnUnlock"));
    });
    run.Then("the upgrade sounds", [] { return Sounding("Sound_UI_Upgrade"); });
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
    run.Frames(2);
    run.Do("the guide is done", [] { EXPECT_EQ(Guide(), nullptr); });
    run.Screenshot("chain-bought");
    run.Do("coins for node 2",
           [] { ScreenRun::Player()->AddCoin(BIorF(static_cast<std::int64_t>(118)), "Test", "Test", true); });
    run.Frames(3);
    run.Do("the red point follows the coins", [] {
        EXPECT_TRUE(CellOf(2)->HasRedPoint());
        EXPECT_TRUE(CellChild(2, "RedPoint")->activeSelf()) << "the cell redraws on the coin event";
    });
    // The marker sits on the first attack node of the next player level.
    run.Do("to the marker", [] { Chain()->List()->ScrollToIndex(Chain()->IndexOfId(7)); });
    run.Frames(2);
    run.Do("marker", [] {
        ASSERT_NE(CellOf(7), nullptr);
        EXPECT_TRUE(CellOf(7)->CarriesMarker()) << "node 7: attack at level 2";
        EXPECT_FALSE(CellOf(8)->CarriesMarker());
        EXPECT_TRUE(MarkerOn(7)) << "the marker stands where node 7 puts it";
    });
    run.Screenshot("chain-marker");
    // A short drag moves the cells without reusing them: the marker follows its cell every frame.
    auto step = std::make_shared<int>(0);
    run.Then("a short drag", [step] {
        const plat::Vector2 centre = plat::AutoplayScript::ScreenPointOf(Chain()->List()->gameObject());
        plat::Input::QueuePointer({centre.x, centre.y + 100 - *step * 20.0f}, *step < 6);
        return ++*step > 8;
    });
    run.Frames(30);
    run.Do("the marker followed", [] {
        ASSERT_NE(CellOf(7), nullptr);
        EXPECT_TRUE(MarkerOn(7));
        ASSERT_NE(CellOf(10), nullptr);
        EXPECT_FALSE(CellOf(10)->CarriesMarker()) << "node 10 is the level's second attack node";
    });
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
        // Each rule alone: a later node of the player's level, and the next node above it.
        ScreenRun::User().maxUnlockUpgradeId = 3;
        tip->SetData(chain->GetUpgradeData(5), nullptr);
        tip->OnClickUnlockBtn();
        EXPECT_EQ(ScreenRun::User().maxUnlockUpgradeId, 3) << "node 5 is of level 1 but not the next";
        ScreenRun::User().maxUnlockUpgradeId = 6;
        tip->SetData(chain->GetUpgradeData(7), nullptr);
        tip->OnClickUnlockBtn();
        EXPECT_EQ(ScreenRun::User().maxUnlockUpgradeId, 6) << "node 7 is the next but of level 2";
        ScreenRun::User().maxUnlockUpgradeId = 5;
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
    auto subscribers = std::make_shared<std::size_t>(0);
    run.Do("open", [subscribers] {
        // No first-purchase guide here: it has an event record of its own while it is open.
        ScreenRun::User().userGuideDic.Set(Data::UserGuideType::UpgradeUnlock, true);
        *subscribers = plat::ReferencePool::UsingCount<EventSubscriber>();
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
                // A reused cell drops the marker it carried for its earlier node.
                const bool marks = id == MarkedNode();
                EXPECT_EQ(cell->gameObject()->GetComponent<UIUpgradeAttrCell>()->CarriesMarker(), marks) << i;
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
    run.Do("the closed chain's cells gave their event records back",
           [subscribers] { EXPECT_EQ(plat::ReferencePool::UsingCount<EventSubscriber>(), *subscribers); });
    run.Do("reopen", [] {
        ASSERT_TRUE(UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIUpgradeAttributeForm));
    });
    run.Then("chain open", [] { return Chain() && Chain()->Visible(); });
    run.Frames(3);
    run.Do("top", [] {
        EXPECT_EQ(Chain()->List()->scrollOffset(), 0.0f) << "no node past the last: the top";
        ASSERT_EQ(Chain()->UpgradeIds().size(), static_cast<std::size_t>(ChainNodes() + 4))
            << "the reopened chain lists every node once";
        // The reused cells at the top show their own rows, the two empty ones too.
        plat::RecyclableScrollRect* list = Chain()->List();
        ASSERT_EQ(list->firstVisibleIndex(), 0);
        for (int i = list->firstVisibleIndex(); i <= list->lastVisibleIndex(); ++i) {
            plat::RectTransform* cell = list->CellAt(i);
            ASSERT_NE(cell, nullptr) << i;
            EXPECT_EQ(cell->gameObject()->GetComponent<UIUpgradeAttrCell>()->GetId(),
                      Chain()->UpgradeIds()[i])
                << i;
            EXPECT_EQ(cell->Find("root")->gameObject()->activeSelf(), Chain()->UpgradeIds()[i] >= 0)
                << i << ": an empty row shows nothing";
        }
        for (int i = 0; i < ChainNodes() + 4; ++i) {
            if (UIUpgradeAttrCell* c = CellOf(Chain()->UpgradeIds()[i])) {
                EXPECT_FALSE(c->HasRedPoint());
            }
        }
    });
    run.Screenshot("chain-top");
    run.Play();
}

namespace {

std::string CellText(int id, const char* name) {
    plat::GameObject* o = CellChild(id, name);
    plat::Text* t = o ? o->GetComponent<plat::Text>() : nullptr;
    return t ? t->text() : "<none>";
}
std::string TipText(const char* name) {
    plat::Text* t = TipChild(name)->GetComponent<plat::Text>();
    return t ? t->text() : "<none>";
}
std::shared_ptr<Data::UpgradeData> Node(int id) {
    return GameEntry::Data()->GetData<Data::DataUpgrade>()->GetUpgradeData(id);
}
std::string AttrWord(const std::string& type) {
    return UpgradeScreenKit::Word(type == "ATK"  ? WordIDs::AttackText
                                  : type == "HP" ? WordIDs::HEALTHText
                                                 : WordIDs::DefenseText);
}

}  // namespace

// What each node's cell and the tip show, read from the upgrade table: the level and the added value of
// every kind of node, bought or not, at, above and below the player's level; the lines between nodes (none
// above the last); the tip's title, value, price and colour, and its state for the next node, a later one,
// one above the level and a bought one. Node ids and kinds are the table's; the numbers are read from it.
TEST(UpgradeChainScreen, EveryCellAndTheTipShowTheirNodeFromTheTable) {
    ScreenRun run("chain-texts");
    run.Do("a profile that bought two nodes, one coin short of the third", [] {
        ScreenRun::User().playerLevel = 1;
        ScreenRun::User().maxUnlockUpgradeId = 2;
        ScreenRun::User().coinNum = BIorF(static_cast<std::int64_t>(Node(3)->Cost() - 1));
        ScreenRun::User().userGuideDic.Set(Data::UserGuideType::UpgradeUnlock, true);
        // A main-screen guide left a bottom tab's info lifted: the chain puts it back under.
        UGuiForm* main = UIExtension::GetUIForm(*GameEntry::UI(), EnumUIForm::UIMainForm);
        ASSERT_NE(main, nullptr);
        plat::Transform* info = main->gameObject()
                                    ->GetComponent<UIBehavior>()
                                    ->FindTransForm("bottom_toggles")
                                    ->GetChild(0)
                                    ->Find("ToggleInfo");
        ASSERT_NE(info, nullptr);
        // As the guide lifts a target: a canvas of its own, sorting on top.
        auto* canvas = info->gameObject()->GetComponent<plat::Canvas>();
        if (!canvas) canvas = info->gameObject()->AddComponent<plat::Canvas>();
        canvas->SetOverrideSorting(true);
        ASSERT_TRUE(UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIUpgradeAttributeForm));
    });
    run.Then("chain open", [] { return Chain() && Chain()->Visible(); });
    run.Frames(30);
    run.Do("no guide once its step is done; the tab's info back under", [] {
        EXPECT_EQ(Guide(), nullptr);
        UGuiForm* main = UIExtension::GetUIForm(*GameEntry::UI(), EnumUIForm::UIMainForm);
        plat::Transform* info = main->gameObject()
                                    ->GetComponent<UIBehavior>()
                                    ->FindTransForm("bottom_toggles")
                                    ->GetChild(0)
                                    ->Find("ToggleInfo");
        EXPECT_FALSE(Lifted(info->gameObject()));
    });
    auto cells = [](std::vector<int> ids) {
        struct Case {
            int id;
            bool bought, lvInfo, levelReached, line2;
            float fill;
        };
        // Nodes 1-6 are of level 1 (the player's), 7-9 of level 2; the kinds go ATK, HP, DEF.
        const Case cases[] = {{1, true, true, true, true, 1.0f},    {2, true, false, true, true, 1.0f},
                              {3, false, false, true, true, 0.5f},  {4, false, true, true, true, 1.0f},
                              {6, false, false, true, true, 0.5f},  {7, false, true, false, false, 0.0f},
                              {9, false, false, false, false, 0.0f}};
        for (const Case& c : cases) {
            if (std::find(ids.begin(), ids.end(), c.id) == ids.end()) continue;
            SCOPED_TRACE(c.id);
            std::shared_ptr<Data::UpgradeData> node = Node(c.id);
            ASSERT_NE(CellOf(c.id), nullptr);
            EXPECT_EQ(CellOf(c.id)->GetId(), c.id);
            EXPECT_TRUE(CellChild(c.id, "root")->activeSelf());
            EXPECT_EQ(CellText(c.id, "textLv"), std::to_string(node->PlayerLv()));
            const std::string value = "+" + IntStringUtility::IntToString(node->AttriValue());
            EXPECT_EQ(CellText(c.id, "textAddAttrValue1"), value);
            EXPECT_EQ(CellText(c.id, "textAddAttrValue2"), value);
            const plat::Sprite* icon =
                UIUpgradeAttrCell::LoadAttrSprite(UpgradeScreenKit::ParseUpgradeAttr(node->AttriType()));
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon, SpriteLoadManage::Sprite("Community",
                                                     node->AttriType() == "ATK"  ? "ui_common_item_3"
                                                     : node->AttriType() == "HP" ? "ui_common_item_2"
                                                                                 : "ui_common_item_1"));
            EXPECT_EQ(CellChild(c.id, "unlockIcon")->GetComponent<plat::Image>()->sprite(), icon);
            EXPECT_EQ(CellChild(c.id, "lockIcon")->GetComponent<plat::Image>()->sprite(), icon);
            EXPECT_EQ(CellChild(c.id, "unlockShow")->activeSelf(), c.bought);
            EXPECT_EQ(CellChild(c.id, "lockShow")->activeSelf(), !c.bought);
            EXPECT_EQ(CellChild(c.id, "lvInfo")->activeSelf(), c.lvInfo)
                << "only an attack node shows its level";
            if (c.lvInfo) {
                EXPECT_EQ(CellChild(c.id, "unlockLvBg")->activeSelf(), c.levelReached);
                EXPECT_EQ(CellChild(c.id, "lockLvBg")->activeSelf(), !c.levelReached);
            }
            EXPECT_FALSE(CellOf(c.id)->HasRedPoint()) << "one coin short";
            EXPECT_FALSE(CellChild(c.id, "RedPoint")->activeSelf());
            EXPECT_TRUE(CellChild(c.id, "line1")->activeSelf());
            EXPECT_EQ(CellChild(c.id, "line2")->activeSelf(), c.line2);
            if (c.line2)
                EXPECT_FLOAT_EQ(CellChild(c.id, "line2")->GetComponent<plat::Image>()->fillAmount(), c.fill)
                    << "a defence node of the player's level fills half the line up to the next level";
        }
    };
    run.Do("the table's kinds and levels", [] {
        EXPECT_EQ(Node(1)->AttriType(), "ATK");
        EXPECT_EQ(Node(2)->AttriType(), "HP");
        EXPECT_EQ(Node(3)->AttriType(), "DEF");
        EXPECT_EQ(Node(6)->PlayerLv(), 1);
        EXPECT_EQ(Node(7)->PlayerLv(), 2);
    });
    run.Do("the later cells", [] { Chain()->List()->ScrollToIndex(Chain()->IndexOfId(10)); });
    run.Frames(3);
    run.Do("7 and 9", [cells] { cells({7, 9}); });
    run.Do("back", [] { Chain()->List()->ScrollToIndex(Chain()->IndexOfId(4)); });
    run.Frames(3);
    run.Do("1 to 6", [cells] { cells({1, 2, 3, 4, 6}); });
    run.Do("tap node 3", [] { ScreenRun::Tap(Lock(3)); });
    run.Then("the tap sounds", [] { return Sounding("Sound_UI_Tap"); });
    run.Do("the tip of the next node, one coin short", [] {
        ASSERT_TRUE(TipShown());
        std::shared_ptr<Data::UpgradeData> node = Node(3);
        const std::string title = AttrWord(node->AttriType());
        EXPECT_EQ(TipText("tipTitle"), title);
        EXPECT_EQ(TipText("textAttrValue"),
                  title + " +" + IntStringUtility::IntToString2(node->AttriValue()));
        EXPECT_EQ(TipText("textBuy"),
                  UpgradeScreenKit::Word(WordIDs::UIUpgradeAttributeForm_btnUnlock_textBuy));
        EXPECT_EQ(TipText("textPrice"), IntStringUtility::IntToString2(node->Cost()));
        EXPECT_EQ(TipChild("textPrice")->GetComponent<plat::Text>()->color, UpgradeScreenKit::TooDear);
        EXPECT_TRUE(TipChild("btnUnlock")->activeSelf());
        EXPECT_FALSE(TipChild("textTip")->activeSelf());
        EXPECT_FALSE(TipChild("unlockSign")->activeSelf());
        const plat::Vector3 at = Chain()->Tip()->transform()->position();
        EXPECT_NEAR(at.x, CellOf(3)->Position().x, 0.01f) << "the tip stands on its node";
        EXPECT_NEAR(at.y, CellOf(3)->Position().y, 0.01f);
        // The buy refused for the missing coin: nothing bought, nothing taken.
        ScreenRun::Tap(TipChild("btnUnlock"));
    });
    run.Frames(3);
    run.Do("nothing bought; the other tip states", [] {
        EXPECT_EQ(ScreenRun::User().maxUnlockUpgradeId, 2);
        EXPECT_EQ(ScreenRun::User().coinNum.bi, plat::BigInteger(Node(3)->Cost() - 1));
        UIUpgradeTipItem* tip = Chain()->Tip();
        // Every state of the tip, each shown after each other one: what the earlier showed is hidden again.
        struct State {
            int id;
            bool buy, sign, tip;
            std::string text;
        };
        const State states[] = {{3, true, false, false, ""},  // the next node
                                {4, false, false, true,
                                 UpgradeScreenKit::Word(WordIDs::UIUpgradeTipItem_tipText1)},  // a later one
                                {7, false, false, true,
                                 plat::NetFormat(UpgradeScreenKit::Word(WordIDs::UIUpgradeTipItem_tipText2),
                                                 Node(7)->PlayerLv())},
                                {2, false, true, false, ""}};  // bought
        for (const State& before : states) {
            for (const State& now : states) {
                if (before.id == now.id) continue;
                SCOPED_TRACE(std::to_string(before.id) + " then " + std::to_string(now.id));
                tip->SetData(Node(before.id), nullptr);
                tip->SetData(Node(now.id), nullptr);
                EXPECT_EQ(TipChild("btnUnlock")->activeSelf(), now.buy);
                EXPECT_EQ(TipChild("unlockSign")->activeSelf(), now.sign);
                EXPECT_EQ(TipChild("textTip")->activeSelf(), now.tip);
                if (now.tip) EXPECT_EQ(TipText("textTip"), now.text);
                EXPECT_EQ(TipText("tipTitle"), AttrWord(Node(now.id)->AttriType()));
            }
        }
        ScreenRun::User().coinNum = BIorF(static_cast<std::int64_t>(Node(3)->Cost()));
        tip->SetData(Node(3), nullptr);
        EXPECT_EQ(TipChild("textPrice")->GetComponent<plat::Text>()->color, UpgradeScreenKit::Affordable);
    });
    // A drag of the list hides the tip (still shown) and forgets the node it stood on.
    auto frame = std::make_shared<int>(0);
    run.Then("drag", [frame] {
        if (*frame == 0) EXPECT_TRUE(TipShown());
        const plat::Vector2 centre = plat::AutoplayScript::ScreenPointOf(Chain()->List()->gameObject());
        const int step = (*frame)++;
        plat::Input::QueuePointer({centre.x, centre.y + 300 - step * 60.0f}, step < 9);
        return step >= 10;
    });
    run.Frames(3);
    run.Do("dragged", [] {
        EXPECT_FALSE(TipShown());
        EXPECT_EQ(Chain()->SelectCell(), nullptr);
    });
    run.Do("the top of the chain", [] { Chain()->List()->ScrollToIndex(0); });
    run.Frames(3);
    run.Do("the last node has no line above it", [] {
        const int last = GameEntry::Data()->GetData<Data::DataUpgrade>()->GetMaxId();
        ASSERT_NE(CellOf(last), nullptr);
        EXPECT_FALSE(CellChild(last, "line1")->activeSelf());
        EXPECT_FALSE(CellChild(last, "line2")->activeSelf());
        ASSERT_NE(CellOf(last - 1), nullptr);
        EXPECT_TRUE(CellChild(last - 1, "line1")->activeSelf());
    });
    run.Play();
}

// Node after node by taps, the way a player buys with coins to spare: after each purchase the list scrolls
// and reuses its cells, and the next tap must show and buy the node tapped, not the one bought before.
TEST(UpgradeChainScreen, NodeAfterNodeEachTapBuysTheNodeTapped) {
    ScreenRun run("chain-run");
    run.Do("profile", [&] {
        ScreenRun::User().coinNum = BIorF(static_cast<std::int64_t>(1000000));
        ScreenRun::User().userGuideDic.Set(Data::UserGuideType::UpgradeUnlock, true);
        ASSERT_TRUE(UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIUpgradeAttributeForm));
    });
    run.Then("chain open", [] { return Chain() && Chain()->Visible(); });
    run.Frames(20);
    for (int id = 1; id <= 6; ++id) {
        run.Do("tap the next node", [id] {
            ASSERT_NE(Lock(id), nullptr) << "node " << id << " is in view";
            ScreenRun::Tap(Lock(id));
        });
        run.Frames(3);
        run.Do("its tip", [id] {
            ASSERT_TRUE(TipShown()) << "node " << id;
            EXPECT_EQ(Chain()->SelectCell(), CellOf(id));
            EXPECT_EQ(Chain()->Tip()->Shown(), CellOf(id)->GetData()) << "node " << id;
            ScreenRun::Tap(TipChild("btnUnlock"));
        });
        run.Frames(5);
        run.Do("bought", [id] { EXPECT_EQ(ScreenRun::User().maxUnlockUpgradeId, id); });
    }
    run.Play();
}
