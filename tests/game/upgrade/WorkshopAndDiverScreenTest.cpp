/*
 * Runs the workshop, its detail popup and the diver track through scripted steps and compares what
 * the widgets show with the player's data. Steps queued on a ScreenRun execute only inside Play,
 * so the lambdas look up forms and cells when they run instead of capturing them. The player's
 * data is the state shared between steps: tests either assign it directly, or add coins through
 * AddCoin, whose event makes open cells redraw. Several checks call a form's handler directly,
 * past the disabled or hidden button, to prove that the handler itself refuses. Balances carry
 * over from step to step within a test, so the expected numbers depend on the order of the steps.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "GameMain/Scripts/Data/Attribute/DataAttribute.h"
#include "GameMain/Scripts/Data/DiverLevel/DataDiverLevel.h"
#include "GameMain/Scripts/Data/Workshop/DataWorkshop.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Definition/WorkshopCategory.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/UIBattleUpgradeDetailPopupForm.h"
#include "GameMain/Scripts/UI/UIBattleUpgradeForm.h"
#include "GameMain/Scripts/UI/UIDiverLevelForm.h"
#include "GameMain/Scripts/UI/UIUpgrade/UIBattleUpgradeAttrCell.h"
#include "GameMain/Scripts/UI/UIUpgrade/UIDiverLevelCell.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/NumericalValueUtility.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "ScreenRun.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RecyclableScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/sound/AudioBackend.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/framework/ui/UIModule.h"

using namespace Varnel;

namespace {

// Gives null while the form is not there, which the "open" waits test for. The helpers below
// dereference the result unchecked, so they may be used only after such a wait has passed.
UIBattleUpgradeForm* Workshop() {
    return dynamic_cast<UIBattleUpgradeForm*>(
        UIExtension::GetUIForm(*GameEntry::UI(), EnumUIForm::UIBattleUpgradeForm));
}
// Collects the cells in child order, which the tests rely on: index i of the first tab is
// attribute i + 1. Children that are pending destruction or inactive are skipped, since childCount
// alone would count them too. Call it again after an unlock or a tab change rather than keeping
// the old pointers.
std::vector<UIBattleUpgradeAttrCell*> WorkshopCells() {
    std::vector<UIBattleUpgradeAttrCell*> cells;
    plat::Transform* parent = Workshop()->Attributes();
    for (int i = 0; i < parent->childCount(); ++i) {
        plat::GameObject* child = parent->GetChild(i)->gameObject();
        if (!child->IsDestroyPending() && child->activeSelf())
            if (auto* c = child->GetComponent<UIBattleUpgradeAttrCell>()) cells.push_back(c);
    }
    return cells;
}
plat::GameObject* WorkshopObject(const char* name) {
    return Workshop()->gameObject()->GetComponent<UIBehavior>()->FindGameObject(name);
}
// The search starts at the cell because every cell has children of the same names, such as
// "price"; starting at the form could not tell them apart.
plat::GameObject* CellChild(UIBattleUpgradeAttrCell* cell, const char* name) {
    return cell->gameObject()->GetComponent<UIBehavior>()->FindGameObject(name);
}
// Returns a reference to the live balance, not a snapshot. Copy it into a value to compare the
// balance before and after an action.
const plat::BigInteger& Coins() {
    return ScreenRun::User().coinNum.bi;
}
// Adds to the balance through the player, so the coin event is raised and open cells redraw.
// Assigning coinNum sets an exact balance, and the tests then call InnerRefreshUI or GiveCoins
// when a cell has to show it.
void GiveCoins(std::int64_t n) {
    ScreenRun::Player()->AddCoin(BIorF(n), "Test", "Test", true);
}

// These paths serve both to open a form and to find it again in FormAt, so the two uses must stay
// the same string.
constexpr const char* kDiverAsset = "Assets/GameMain/UI/UIForms/UIDiverLevelForm.prefab";
constexpr const char* kDetailAsset = "Assets/GameMain/UI/UIForms/UIBattleUpgradeDetailPopupForm.prefab";

// Null covers both a form that is not there and one whose logic is of another type, so a wait can
// poll this without a further check.
template <class T>
T* FormAt(const char* asset) {
    plat::UIForm* form = GameEntry::UI()->GetUIForm(asset);
    return form ? dynamic_cast<T*>(form->Logic()) : nullptr;
}
UIDiverLevelForm* Diver() {
    return FormAt<UIDiverLevelForm>(kDiverAsset);
}
// The list recycles its cells, so a step outside the view may have none and the result is null.
// IndexOfId does the mapping because list order is not id order: step 1 sits at the last index.
UIDiverLevelCell* StepCell(int id) {
    plat::RectTransform* cell = Diver()->List()->CellAt(Diver()->IndexOfId(id));
    return cell ? cell->gameObject()->GetComponent<UIDiverLevelCell>() : nullptr;
}
// Needs the step to have a cell at that moment; check StepCell for null first where the step may
// be out of view.
plat::GameObject* StepChild(int id, const char* name) {
    return StepCell(id)->gameObject()->GetComponent<UIBehavior>()->FindGameObject(name);
}

}  // namespace

// The workshop: a locked group shows its unlock panel and price; unlocking and levelling take their prices
// (the cost formula's steps), a held button repeats, and the maximum level stops it.
TEST(WorkshopScreen, UnlockLevelHoldAndMaximum) {
    ScreenRun run("workshop");
    // A failing ASSERT returns only from the lambda it stands in, not from the test body.
    run.Do("open",
           [] { ASSERT_TRUE(UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIBattleUpgradeForm)); });
    // Then calls its predicate again and again until it gives true, while Do runs its body once.
    // The Frames that follow let the form settle before its widgets are read.
    run.Then("open", [] { return Workshop() && Workshop()->Visible(); });
    run.Frames(3);
    run.Do("first group", [] {
        EXPECT_EQ(Workshop()->CurrentCategory(), 1);
        EXPECT_EQ(WorkshopCells().size(), 4u) << "group 1: four attributes";
        // ASSERT rather than EXPECT, as the next line dereferences the group.
        ASSERT_NE(Workshop()->NextUnlockGroup(), nullptr);
        EXPECT_EQ(Workshop()->NextUnlockGroup()->Id(), 2);
        EXPECT_TRUE(WorkshopObject("unlock_new_type")->activeSelf());
        EXPECT_EQ(WorkshopObject("unlock_group_text")->GetComponent<plat::Text>()->text(),
                  "Unlock Advanced attack");
        EXPECT_EQ(WorkshopObject("unlock_price")->GetComponent<plat::Text>()->text(), "5K");
        EXPECT_FALSE(WorkshopObject("unlock_btn")->GetComponent<plat::Button>()->interactable())
            << "no coins";
        EXPECT_TRUE(*ScreenRun::User().unlockRewardInfo.Find(EnumFunction::Upgrade_Unlock))
            << "first visit noted";
    });
    run.Screenshot("workshop-locked");
    // A coin short of the group's 5000: the price stays red, and the unlock refuses even when called.
    run.Do("a coin short", [] { GiveCoins(4999); });
    run.Frames(2);
    run.Do("refused", [] {
        EXPECT_FALSE(WorkshopObject("unlock_btn")->GetComponent<plat::Button>()->interactable());
        EXPECT_EQ(WorkshopObject("unlock_price")->GetComponent<plat::Text>()->color, plat::Color(1, 0, 0, 1));
        // Called directly because a tap on a non-interactable button would not reach it. Group 2
        // must stay locked and all 4999 coins must remain.
        Workshop()->OnUnlockBtnClick();
        EXPECT_FALSE(*ScreenRun::User().workshopGroups.Find(2));
        EXPECT_EQ(Coins(), plat::BigInteger(4999));
        // Back to zero, so that the next gift makes exactly 6000: 5000 for the group and 1000 left
        // for the level steps.
        ScreenRun::User().coinNum = BIorF(std::int64_t{0});
    });
    run.Do("coins", [] { GiveCoins(5000 + 1000); });
    run.Frames(2);
    run.Do("unlock", [] {
        ASSERT_TRUE(WorkshopObject("unlock_btn")->GetComponent<plat::Button>()->interactable());
        EXPECT_EQ(WorkshopObject("unlock_price")->GetComponent<plat::Text>()->color, plat::Color(1, 1, 1, 1));
        ScreenRun::Tap(WorkshopObject("unlock_btn"));
    });
    run.Frames(3);
    run.Do("unlocked for its price", [] {
        EXPECT_EQ(Coins(), plat::BigInteger(1000)) << "the group's 5000 were taken";
        EXPECT_TRUE(*ScreenRun::User().workshopGroups.Find(2));
        // The four cells of group 1 stay and group 2 adds eight.
        EXPECT_EQ(WorkshopCells().size(), 12u);
        EXPECT_EQ(Workshop()->NextUnlockGroup(), nullptr);
        EXPECT_FALSE(WorkshopObject("unlock_new_type")->activeSelf());
    });
    // The price of the next level, from level 0 up.
    run.Do("cost formula", [] {
        // The first cell is attribute 1, the key under which the levels are set below.
        UIBattleUpgradeAttrCell* power = WorkshopCells()[0];
        struct Case {
            // The level held now; the price is that of reaching the next one. At level 0 the cell
            // asks 100 for level 1, at level 1 it asks 191 for level 2.
            int level;
            long long price;
        } cases[] = {{0, 100}, {1, 191}, {2, 274}, {3, 360}, {4, 451}, {9, 992}, {19, 3238}};
        for (const Case& c : cases) {
            ScreenRun::User().workshopAttributeLevel.Set(1, c.level);
            // The level was written straight into the player's data, so the cell has to be told to
            // work out its price again.
            power->InnerRefreshUI();
            EXPECT_EQ(power->PriceNum().bi, plat::BigInteger(c.price)) << "to level " << c.level + 1;
        }
        // Back to level 0, so that the tap in the next step costs 100 and leaves 900 of the 1000
        // coins.
        ScreenRun::User().workshopAttributeLevel.Set(1, 0);
        power->InnerRefreshUI();
        EXPECT_EQ(CellChild(power, "price")->GetComponent<plat::Text>()->text(), "100");
    });
    run.Do("tap upgrade", [] { ScreenRun::Tap(CellChild(WorkshopCells()[0], "attribute_upgrade_btn")); });
    run.Frames(3);
    run.Do("levelled for its price", [] {
        EXPECT_EQ(*ScreenRun::User().workshopAttributeLevel.Find(1), 1);
        EXPECT_EQ(Coins(), plat::BigInteger(900));
        // A coin short of the next level's 191: red, not interactable, and refused when called.
        UIBattleUpgradeAttrCell* power = WorkshopCells()[0];
        // One below the 191 asked at level 1. The assignment is followed by an explicit refresh,
        // so the colour and the button are checked against this balance.
        ScreenRun::User().coinNum = BIorF(std::int64_t{190});
        power->InnerRefreshUI();
        EXPECT_FALSE(CellChild(power, "attribute_upgrade_btn")->GetComponent<plat::Button>()->interactable());
        EXPECT_EQ(CellChild(power, "price")->GetComponent<plat::Text>()->color, plat::Color(1, 0, 0, 1));
        power->OnUpgradeBtnClick();
        EXPECT_EQ(*ScreenRun::User().workshopAttributeLevel.Find(1), 1);
        EXPECT_EQ(Coins(), plat::BigInteger(190));
        // Restores the 900 that were left after the first level. The gift after it raises the coin
        // event, which redraws the cell refreshed at 190 coins; its button has to be interactable
        // again before the hold begins.
        ScreenRun::User().coinNum = BIorF(std::int64_t{900});
        GiveCoins(100000);
    });
    // Held for 1.5 s: the tap on release, and a repeat every 0.1 s once the 0.5 s delay has passed.
    auto held = std::make_shared<int>(0);
    // The counter lives behind a shared pointer, so the lambda can advance it without being
    // mutable and its copies share one count. Calls 1 to 90 see 0 to 89 and keep the pointer down.
    // Call 91 sees 90, queues the release, counts to 91 and ends the step.
    run.Then("hold", [held] {
        plat::GameObject* button = CellChild(WorkshopCells()[0], "attribute_upgrade_btn");
        plat::Input::QueuePointer(plat::AutoplayScript::ScreenPointOf(button), *held < 90);
        return ++*held > 90;
    });
    run.Frames(3);
    run.Do("held", [] {
        const int level = *ScreenRun::User().workshopAttributeLevel.Find(1);
        // Ten repeats in the last second (the frame of the press and of the first tick may differ by one).
        EXPECT_GE(level, 1 + 9 + 1) << "repeats every 0.1 s after 0.5 s, and the tap";
        // Level 1 before the hold, at most ten repeats in (1.5 - 0.5) / 0.1, and one level for the
        // tap on release: 12.
        EXPECT_LE(level, 1 + 10 + 1);
        // Every step was paid: 100000 + 900 less the prices of levels 2 .. level.
        plat::BigInteger spent;
        // WorkshopAttrCost takes the level being reached. The sum starts at 2 because level 1 was
        // paid for by the earlier tap; at level 11 it adds the ten prices of levels 2 to 11.
        for (int to = 2; to <= level; ++to) spent = spent + NumericalValueUtility::WorkshopAttrCost(to);
        EXPECT_EQ(Coins(), plat::BigInteger(100900) - spent);
    });
    run.Do("maximum", [] {
        UIBattleUpgradeAttrCell* power = WorkshopCells()[0];
        auto workshop = GameEntry::Data()->GetData<Data::DataWorkshop>()->GetWorkshopData(1);
        // The level is set to the table's maximum and the coins are made plentiful, so that only
        // the maximum can be the cause of the refusal.
        ScreenRun::User().workshopAttributeLevel.Set(1, workshop->ValueMaxLevel());
        GiveCoins(1000000000);
        power->InnerRefreshUI();
        EXPECT_FALSE(CellChild(power, "price_info")->activeSelf());
        EXPECT_TRUE(CellChild(power, "max_text")->activeSelf());
        EXPECT_FALSE(CellChild(power, "attribute_upgrade_btn")->GetComponent<plat::Button>()->interactable());
        // A copy on purpose: Coins returns a reference, and comparing the balance with itself
        // would pass whatever the click did.
        const plat::BigInteger before = Coins();
        power->OnUpgradeBtnClick();
        EXPECT_EQ(*ScreenRun::User().workshopAttributeLevel.Find(1), workshop->ValueMaxLevel());
        EXPECT_EQ(Coins(), before);
        EXPECT_EQ(CellChild(power, "attribute_bonus")->GetComponent<plat::Text>()->text(),
                  UIBattleUpgradeAttrCell::ValueText(*workshop, workshop->ValueMaxLevel()));
    });
    run.Screenshot("workshop");
    run.Do("defence tab", [] { ScreenRun::Tap(WorkshopObject("defense_toggle")); });
    run.Frames(3);
    run.Do("defence", [] {
        EXPECT_EQ(Workshop()->CurrentCategory(), 2);
        // The chosen tab is also kept on the player, not just in the form.
        EXPECT_EQ(ScreenRun::Player()->lastSelectedCategory, Data::WorkshopCategory::Defense);
        EXPECT_EQ(WorkshopCells().size(), 3u);
        ASSERT_NE(Workshop()->NextUnlockGroup(), nullptr);
        // Each tab looks for a locked group of its own category: the first tab offered group 2,
        // this one offers 4.
        EXPECT_EQ(Workshop()->NextUnlockGroup()->Id(), 4);
    });
    run.Screenshot("workshop-defence");
    run.Play();
}

TEST(WorkshopScreen, TheDetailPopupShowsTheAttributeAndRefusesNoId) {
    ScreenRun run("workshop-detail");
    // Static, so the captureless lambda can name it and its address remains valid while the queued
    // steps run. The popup is opened with a pointer to this id.
    static int id = 13;
    // With null in place of the id the form still opens, and it logs the message checked at the
    // end of the test.
    run.Do("open without an id",
           [] { GameEntry::UI()->OpenUIForm(kDetailAsset, "Popup", 50, false, nullptr); });
    run.Then("open", [] { return FormAt<UIBattleUpgradeDetailPopupForm>(kDetailAsset) != nullptr; });
    run.Frames(2);
    run.Do("close", [] { FormAt<UIBattleUpgradeDetailPopupForm>(kDetailAsset)->Close(); });
    // The first popup has to be gone before the same asset is opened again, or the next wait could
    // be met by the old one.
    run.Frames(3);
    run.Do("open with an id", [] {
        // Stored before the popup opens, so the level is there when its texts are filled.
        ScreenRun::User().workshopAttributeLevel.Set(13, 7);
        GameEntry::UI()->OpenUIForm(kDetailAsset, "Popup", 50, false, &id);
    });
    run.Then("open", [] { return FormAt<UIBattleUpgradeDetailPopupForm>(kDetailAsset) != nullptr; });
    run.Frames(2);
    run.Do("texts", [] {
        auto* b =
            FormAt<UIBattleUpgradeDetailPopupForm>(kDetailAsset)->gameObject()->GetComponent<UIBehavior>();
        EXPECT_EQ(b->FindTextMeshProUGUI("titleText")->text(), "Health");
        EXPECT_EQ(b->FindTextMeshProUGUI("currentLevelNum")->text(), "7");
        EXPECT_EQ(b->FindTextMeshProUGUI("maxLevelNum")->text(), "50");
    });
    run.Screenshot("workshop-detail");
    // Created after the steps are queued but before Play, which is early enough because no step
    // has run yet. It must outlive Play, as the check reads it afterwards.
    plat::LogCapture log;
    run.Play();
    EXPECT_TRUE(log.Contains("UIBattleUpgradeDetailPopupForm opened param is null"));
}

// Every attribute of the first two groups at its own level: its title, its bonus at that level and the
// price of the next level as the cell shows them, the price red and the button refused while the coins
// are short, and both following the coins as they change (the coin event alone redraws the cell).
TEST(WorkshopScreen, EveryAttributeCellShowsItsTitleBonusAndNextPrice) {
    ScreenRun run("workshop-cells");
    run.Do("two groups open, each attribute at level id % 4", [] {
        // The flag is set directly and before the form opens, so the form shows both groups at
        // once and no coins are needed.
        ScreenRun::User().workshopGroups.Set(2, true);
        // Gives levels 0 to 3 in turn: attributes 4, 8 and 12 are at 0, attribute 7 at 3. Since 12
        // % 4 is 0, the same expression still holds for attribute 12 once its entry is removed.
        for (int id = 1; id <= 12; ++id) ScreenRun::User().workshopAttributeLevel.Set(id, id % 4);
        // A profile saved before an attribute existed has no level for it: level 0.
        ScreenRun::User().workshopAttributeLevel.Remove(12);
        ScreenRun::User().coinNum = BIorF(std::int64_t{0});
        ASSERT_TRUE(UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIBattleUpgradeForm));
    });
    run.Then("open", [] { return Workshop() && Workshop()->Visible(); });
    run.Frames(3);
    run.Do("the cells", [] {
        auto* table = GameEntry::Data()->GetData<Data::DataWorkshop>();
        const std::vector<UIBattleUpgradeAttrCell*> cells = WorkshopCells();
        // The loop below indexes twelve cells, so a smaller count must stop the step here.
        ASSERT_EQ(cells.size(), 12u);
        for (int i = 0; i < 12; ++i) {
            const int id = i + 1;
            SCOPED_TRACE(id);
            auto workshop = table->GetWorkshopData(id);
            ASSERT_NE(workshop, nullptr);
            UIBattleUpgradeAttrCell* cell = cells[i];
            EXPECT_EQ(CellChild(cell, "attribute_text")->GetComponent<plat::Text>()->text(),
                      workshop->Title());
            EXPECT_EQ(CellChild(cell, "attribute_bonus")->GetComponent<plat::Text>()->text(),
                      UIBattleUpgradeAttrCell::ValueText(*workshop, id % 4));
            // The price of the level after the present one, the same for every attribute at that
            // level. Attribute 7 is at level 3, so its cell asks for level 4, which costs 360.
            const plat::BigInteger price = NumericalValueUtility::WorkshopAttrCost(id % 4 + 1);
            EXPECT_EQ(cell->PriceNum().bi, price);
            EXPECT_EQ(CellChild(cell, "price")->GetComponent<plat::Text>()->text(),
                      IntStringUtility::BigIntegerToString02(price));
            EXPECT_TRUE(CellChild(cell, "price_info")->activeSelf());
            EXPECT_FALSE(CellChild(cell, "max_text")->activeSelf());
            EXPECT_EQ(CellChild(cell, "price")->GetComponent<plat::Text>()->color, plat::Color(1, 0, 0, 1));
            EXPECT_FALSE(
                CellChild(cell, "attribute_upgrade_btn")->GetComponent<plat::Button>()->interactable());
        }
        // The bonus at a level: the base plus the growth per level, in the row's format and fraction.
        struct Case {
            // These rows are checked through the static ValueText and need no cell, so attribute
            // 14 can be among them although the open tab does not show it.
            int id, level;
            const char* text;
        } cases[] = {{1, 0, "(v)%"}, {2, 3, "(v)%"}, {4, 2, "x(v)"}, {9, 1, "(v)%"}, {14, 3, "(v)/s"}};
        for (const Case& c : cases) {
            auto w = table->GetWorkshopData(c.id);
            // Worked out here from the table's columns, independently of ValueText, which the loop
            // above used for its own expected text.
            const float v = w->ValueBase() + w->ValueGrowthRate() * static_cast<float>(c.level);
            std::string number = fmt::format("{:.2f}", v);
            if (w->ValueFraction() == 0) number = fmt::format("{:.0f}", v);
            // Trims zeros only while a decimal point is left: "1.50" becomes "1.5" and "2.00"
            // becomes "2", while "10" has no point and keeps its zero.
            while (number.find('.') != std::string::npos && (number.back() == '0' || number.back() == '.'))
                number.pop_back();
            std::string expected = c.text;
            expected.replace(expected.find("(v)"), 3, number);
            EXPECT_EQ(UIBattleUpgradeAttrCell::ValueText(*w, c.level), expected) << c.id << " at " << c.level;
        }
    });
    run.Do("exactly the first price", [] {
        // The price of level 1 is 100, exactly enough for a cell at level 0. Nothing refreshes the
        // cells by hand here, so what they show next comes from the coin event.
        ScreenRun::Player()->AddCoin(BIorF(NumericalValueUtility::WorkshopAttrCost(1)), "Test", "Test", true);
    });
    run.Frames(2);
    run.Do("the cells at level 0 can rise, the others not", [] {
        for (UIBattleUpgradeAttrCell* cell : WorkshopCells()) {
            // Equality counts as enough: with 100 coins the cells of attributes 4, 8 and 12 can
            // rise, while a cell at level 1 asks 191 and cannot.
            const bool can = cell->PriceNum().bi <= Coins();
            EXPECT_EQ(CellChild(cell, "attribute_upgrade_btn")->GetComponent<plat::Button>()->interactable(),
                      can);
            EXPECT_EQ(CellChild(cell, "price")->GetComponent<plat::Text>()->color,
                      can ? plat::Color(1, 1, 1, 1) : plat::Color(1, 0, 0, 1));
        }
        EXPECT_EQ(WorkshopCells()[3]->PriceNum().bi, Coins()) << "attribute 4 is at level 0";
        // Attribute 4 takes every coin: the other cells hear of it and refuse now.
        CellChild(WorkshopCells()[3], "attribute_upgrade_btn")
            ->GetComponent<plat::Button>()
            ->onClick.Invoke();
    });
    run.Frames(2);
    run.Do("every cell refuses", [] {
        EXPECT_EQ(*ScreenRun::User().workshopAttributeLevel.Find(4), 1);
        EXPECT_EQ(Coins(), plat::BigInteger(0));
        // Attribute 4 is included: it is now at level 1, and its own next price is out of reach as
        // well.
        for (UIBattleUpgradeAttrCell* cell : WorkshopCells()) {
            EXPECT_FALSE(
                CellChild(cell, "attribute_upgrade_btn")->GetComponent<plat::Button>()->interactable());
            EXPECT_EQ(CellChild(cell, "price")->GetComponent<plat::Text>()->color, plat::Color(1, 0, 0, 1));
        }
        // The detail button of attribute 2 opens its detail.
        CellChild(WorkshopCells()[1], "attribute_detail_btn")->GetComponent<plat::Button>()->onClick.Invoke();
    });
    // Waits for the sound to turn up among those the backend holds. The cast gives null for any
    // other kind of backend, and then the step is never fulfilled.
    run.Then("the tap sounds", [] {
        auto* backend = dynamic_cast<plat::NullAudioBackend*>(&GameEntry::Sound()->Backend());
        if (!backend) return false;
        for (const auto& [handle, playing] : backend->Sounds())
            if (playing.play.filePath.find("Sound_UI_Tap") != std::string::npos) return true;
        return false;
    });
    run.Then("the detail opens",
             [] { return FormAt<UIBattleUpgradeDetailPopupForm>(kDetailAsset) != nullptr; });
    run.Frames(2);
    run.Do("attribute 2's detail", [] {
        auto* b =
            FormAt<UIBattleUpgradeDetailPopupForm>(kDetailAsset)->gameObject()->GetComponent<UIBehavior>();
        EXPECT_EQ(b->FindTextMeshProUGUI("titleText")->text(),
                  GameEntry::Data()->GetData<Data::DataWorkshop>()->GetWorkshopData(2)->Title());
        // Attribute 2 was put at level 2 % 4, and the purchase of attribute 4 did not touch it.
        EXPECT_EQ(b->FindTextMeshProUGUI("currentLevelNum")->text(), "2");
    });
    run.Play();
}

// The diver track: the first step at the bottom on a new profile, a climb with exactly its price, a step
// above the player's level locked, and nothing past the top.
TEST(DiverLevelScreen, ClimbStepByStepForTheirPrice) {
    ScreenRun run("diver");
    run.Do("open", [] {
        // Exactly the price of step 1, set before the form opens, so the climb must work at
        // equality and leave nothing.
        ScreenRun::User().coinNum = BIorF(static_cast<std::int64_t>(500));
        GameEntry::UI()->OpenUIForm(kDiverAsset, "Popup", 50, false, nullptr);
    });
    run.Then("open", [] { return Diver() && Diver()->Visible(); });
    run.Frames(3);
    run.Do("bottom", [] {
        plat::RecyclableScrollRect* list = Diver()->List();
        // The largest offset is the lower end of the list, where the last index and so step 1
        // lies.
        EXPECT_EQ(list->scrollOffset(), list->maxScrollOffset()) << "the last index: step 1 at the bottom";
        // StepChild dereferences the cell unchecked, so a missing one must end the step here.
        ASSERT_NE(StepCell(1), nullptr);
        EXPECT_TRUE(StepCell(1)->CanClimb()) << "coins equal to the cost";
        EXPECT_TRUE(StepChild(1, "UpPoint")->activeSelf());
        // Step 2 is not within reach: it costs 1000 and needs player level 3.
        EXPECT_FALSE(StepChild(2, "UpPoint")->activeSelf());
        ScreenRun::Tap(StepChild(1, "attribute_btn"));
    });
    run.Frames(3);
    run.Do("tooltip", [] {
        EXPECT_TRUE(Diver()->TipsNode()->activeSelf());
        EXPECT_TRUE(Diver()->UnlockButtonObject()->activeSelf());
        // White marks a price that can be paid, as in the workshop; with 500 coins step 1 is
        // affordable.
        EXPECT_EQ(Diver()->CostText()->color, plat::Color(1, 1, 1, 1));
    });
    run.Screenshot("diver-tooltip");
    run.Do("climb", [] { ScreenRun::Tap(Diver()->UnlockButtonObject()); });
    run.Frames(3);
    run.Do("climbed for its price", [] {
        EXPECT_EQ(ScreenRun::User().diverLevel, 1);
        EXPECT_EQ(Coins(), plat::BigInteger(0));
        EXPECT_FALSE(Diver()->TipsNode()->activeSelf());
        // Far more than the 1000 of step 2, so that the next refusal can come only from the player
        // level.
        GiveCoins(100000);
    });
    run.Frames(2);
    run.Do("step 2 needs level 3", [] { ScreenRun::Tap(StepChild(2, "attribute_btn")); });
    run.Frames(3);
    run.Do("locked", [] {
        EXPECT_TRUE(Diver()->TipsNode()->activeSelf());
        EXPECT_FALSE(Diver()->UnlockButtonObject()->activeSelf());
        // The button is hidden at this point, so the handler is called directly. The calls in this
        // step fail one condition at a time: first the level with enough coins, then the coins
        // with the level reached. The last call meets both and climbs.
        Diver()->OnAttrUnlockBtnClick();
        EXPECT_EQ(ScreenRun::User().diverLevel, 1) << "the level gate holds in the climb itself";
        ScreenRun::User().playerLevel = 3;
        ScreenRun::User().coinNum = BIorF(std::int64_t{999});  // a coin short of the step's 1000
        Diver()->OnAttrUnlockBtnClick();
        EXPECT_EQ(ScreenRun::User().diverLevel, 1) << "the coin check holds in the climb itself";
        EXPECT_EQ(Coins(), plat::BigInteger(999));
        ScreenRun::User().coinNum = BIorF(std::int64_t{100000});
        Diver()->OnAttrUnlockBtnClick();
        EXPECT_EQ(ScreenRun::User().diverLevel, 2) << "the player level reached opens it";
        // One price taken from the balance set just above; the refused calls cost nothing.
        EXPECT_EQ(Coins(), plat::BigInteger(100000 - 1000));
    });
    run.Frames(3);
    run.Screenshot("diver");
    run.Do("top", [] {
        auto* track = GameEntry::Data()->GetData<Data::DataDiverLevel>();
        // At the top there is no further step to buy. The call must leave diverLevel at the
        // maximum instead of counting one past it.
        ScreenRun::User().diverLevel = track->MaxLevel();
        ScreenRun::User().playerLevel = 50;
        Diver()->OnAttrUnlockBtnClick();
        EXPECT_EQ(ScreenRun::User().diverLevel, track->MaxLevel());
    });
    run.Play();
}

// Every step of the track in view, two climbed: its attribute's icon, its level badge where the table shows
// one, the line up to the next step (climbed or not), the frame of a climbed step; the climb mark follows the
// coins.
TEST(DiverLevelScreen, EveryStepShowsItsIconBadgeLineAndFrame) {
    ScreenRun run("diver-steps");
    run.Do("two steps climbed, no coins", [] {
        // Set before the form opens, so the cells are first drawn with two steps climbed.
        ScreenRun::User().diverLevel = 2;
        ScreenRun::User().playerLevel = 4;
        ScreenRun::User().coinNum = BIorF(std::int64_t{0});
        GameEntry::UI()->OpenUIForm(kDiverAsset, "Popup", 50, false, nullptr);
    });
    run.Then("open", [] { return Diver() && Diver()->Visible(); });
    run.Frames(3);
    run.Do("the steps", [] {
        auto* track = GameEntry::Data()->GetData<Data::DataDiverLevel>();
        auto* attributes = GameEntry::Data()->GetData<Data::DataAttribute>();
        int seen = 0;
        for (int id = 1; id <= 6; ++id) {
            SCOPED_TRACE(id);
            // A step outside the view has no cell and is passed over. The count of seen steps
            // keeps the loop from passing when it has checked nothing.
            if (!StepCell(id)) continue;
            ++seen;
            auto step = track->GetDiverLevelData(id);
            ASSERT_NE(step, nullptr);
            auto attr = attributes->GetAttributeData(step->AttributeType());
            ASSERT_NE(attr, nullptr);
            EXPECT_EQ(StepChild(id, "attribute_icon")->GetComponent<plat::Image>()->sprite(),
                      SpriteLoadManage::Sprite(attr->Atlas(), attr->Icon()));
            // A ShowLevel of 0 means that the step has no badge; its background and line are then
            // both hidden.
            const bool badge = step->ShowLevel() > 0;
            EXPECT_EQ(StepChild(id, "level_bg")->activeSelf(), badge);
            EXPECT_EQ(StepChild(id, "level_line1")->activeSelf(), badge);
            if (badge)
                EXPECT_EQ(StepChild(id, "level_text")->GetComponent<plat::Text>()->text(),
                          std::to_string(step->ShowLevel()));
            EXPECT_TRUE(StepChild(id, "line")->activeSelf()) << "a step below the top has its line up";
            // The line belongs to the climb from this step to the next, so it counts as climbed
            // only when step id + 1 is. With two steps climbed that holds for step 1 alone.
            EXPECT_EQ(StepChild(id, "line")->GetComponent<plat::Image>()->sprite(),
                      SpriteLoadManage::Sprite("Level", id < 2 ? "rwsj_langan" : "rwsj_zonggan"));
            // The frame goes by the step itself, so steps 1 and 2 both have the climbed one,
            // although the line above step 2 does not.
            EXPECT_EQ(StepChild(id, "attribute_btn")->GetComponent<plat::Image>()->sprite(),
                      SpriteLoadManage::Sprite("Level", id <= 2 ? "rwsj_shikuang_lan" : "rwsj_shikuang"));
            EXPECT_FALSE(StepChild(id, "UpPoint")->activeSelf()) << "no coins";
        }
        // Guards against a list that shows too few steps for the loop to mean anything.
        EXPECT_GE(seen, 4);
        EXPECT_GT(track->GetDiverLevelData(5)->ShowLevel(), 0) << "step 5 carries a badge in the table";
    });
    run.Do("coins for step 3", [] {
        // Step 3 is the next one after two climbed, and its exact cost is enough. The coins go
        // through AddCoin, not an assignment, because the cells are not refreshed by hand.
        ScreenRun::Player()->AddCoin(
            BIorF(static_cast<std::int64_t>(
                GameEntry::Data()->GetData<Data::DataDiverLevel>()->GetDiverLevelData(3)->Cost())),
            "Test", "Test", true);
    });
    run.Frames(2);
    run.Do("step 3 shows its climb mark", [] {
        ASSERT_NE(StepCell(3), nullptr);
        EXPECT_TRUE(StepChild(3, "UpPoint")->activeSelf()) << "the cell redraws on the coin event";
        EXPECT_FALSE(StepChild(4, "UpPoint")->activeSelf());
    });
    run.Play();
}
