/*
 * Drives the main screen of a running game through scripted steps and checks tabs, level bar,
 * unlock popups, top counters and reused forms. Each test builds an InProcessGame, lists its
 * actions with Do, puts Wait, WaitForForm or Until between them so that events and form changes
 * can take effect, and ends with Play(), which has to return 0. The steps act on the player's
 * profile and fire game events, then read the result from the widgets or back from the profile.
 * Event counts live in game.counts, and a number needed by a later step travels in a shared_ptr
 * captured by value.
 */
#include <gtest/gtest.h>

#include "GameMain/Scripts/Event/BattleStateChangedEventArgs.h"
#include "GameMain/Scripts/Event/ChangeUserGuidePosEventArgs.h"
#include "GameMain/Scripts/Event/ItemUIChangeEventArgs2.h"
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"
#include "GameMain/Scripts/Event/OpenHeroPageEventArgs.h"
#include "GameMain/Scripts/Event/PlayerGemsShortageEventArgs.h"
#include "GameMain/Scripts/Event/UpdateHeroInfoEventArgs.h"
#include "GameMain/Scripts/UI/UIGuide/UIGuideUnlockForm.h"
#include "GameMain/Scripts/UI/UIMainForm.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideUnlockParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UILevelUpParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIMainParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIUnlockNewFunctionParam.h"
#include "GameMain/Scripts/UI/UIUnlockNewFunctionForm.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "game/ui/InProcessGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

using namespace Varnel;
using Data::FunctionUnlockType;

namespace {

// Looks the screen up afresh on each call, so a step never holds a pointer across a close and
// reopen. Callers use the result unchecked, which makes an open main screen a precondition.
UIMainForm* Main() {
    return dynamic_cast<UIMainForm*>(InProcessGame::Open(EnumUIForm::UIMainForm));
}

// Two lookups in a row: the parent by its name in the form's UIBehavior, then a slash-separated
// path below it, as in "HeroInfo" and "HeroLevel/Bg/Fill". A missing parent gives null instead of
// a call through it.
plat::Transform* Find(const char* parent, const char* path) {
    auto* b = Main()->gameObject()->GetComponent<UIBehavior>();
    plat::Transform* p = b->FindTransForm(parent);
    return p ? p->Find(path) : nullptr;
}

// An empty handle counts as inactive, so a true result proves that the object exists as well as
// that it is on, while a false one may mean either.
bool Active(const plat::Handle<plat::GameObject>& go) {
    return go.get() && go->activeSelf();
}

// Writes the pair (unlocked, popup already shown) straight into the profile. Nothing is fired
// here, so a test has to send an event afterwards to make the screen look at the map.
void Unlock(FunctionUnlockType type, bool shown) {
    InProcessGame::Player()->userData->functionUnlockDic.Set(type, {true, shown});
}

// Reads the pair back through the player's own query, in the order (unlocked, shown), so the
// expectations compare what the game code would see.
std::tuple<bool, bool> State(FunctionUnlockType type) {
    return InProcessGame::Player()->CheckFunctionUnlockedAndShow(type);
}

}  // namespace

// A fresh profile on the real content: the seeded unlock map, locked tabs, the battle tab on, then the
// level bar at the experience thresholds.
TEST(MainScreenInProcess, FreshProfileLockedTabsAndTheLevelBar) {
    InProcessGame game("fresh");
    game.Do("fresh state", [] {
        auto& user = *InProcessGame::Player()->userData;
        // Locked functions are present in the map as (false, false), not absent from it.
        EXPECT_EQ(user.functionUnlockDic.Count(), 5u);
        for (auto [type, pair] : user.functionUnlockDic) EXPECT_EQ(pair, std::make_tuple(false, false));
        EXPECT_EQ(user.totalPlayNum, 1);
        UIMainForm* main = Main();
        // Battle is left out because it is the one tab that starts on and usable; it is checked
        // after the loop.
        for (auto type : {MainFormToggleType::Shop, MainFormToggleType::Gear, MainFormToggleType::Heroes,
                          MainFormToggleType::Upgrade}) {
            const auto& tab = main->GetTab(type);
            EXPECT_FALSE(tab.toggle->interactable()) << tab.look.objectName;
            EXPECT_TRUE(Active(tab.unlockMask)) << tab.look.objectName;
            EXPECT_FALSE(tab.toggle->isOn());
        }
        EXPECT_TRUE(main->GetTab(MainFormToggleType::Battle).toggle->isOn());
        EXPECT_TRUE(main->GetTab(MainFormToggleType::Battle).toggle->interactable());
        // 1.3 is the icon scale of the tab that is on; the unlock test expects 1.0 once Battle is
        // switched off.
        EXPECT_EQ(main->GetTab(MainFormToggleType::Battle).icon->localScale().x, 1.3f);
    });
    // EXP(2) = 75, EXP(3) = 175, EXP(4) = 300 in the staged Level table.
    struct Case {
        float exp;
        int level;
        // A negative value means the fill is not compared for this case.
        float fill;
    };
    // The cases run on one profile, so the level climbs 1, 2, 2, 4. With 125 the bar is at (125 -
    // 75) / (175 - 75) = 0.5; with 320 two thresholds, 175 and 300, are passed in a single
    // refresh.
    for (Case c : {Case{75, 2, 0.0f}, Case{125, 2, 0.5f}, Case{320, 4, -1}}) {
        game.Do("exp", [c] {
            // Only the experience is set. The level expected two frames later has to be worked out
            // and stored in the profile by the handling of the event.
            InProcessGame::Player()->userData->exp = c.exp;
            InProcessGame::Fire(UpdateHeroInfoEventArgs::Create());
        });
        game.Wait(2);
        game.Do("level", [c] {
            EXPECT_EQ(InProcessGame::Player()->userData->playerLevel, c.level) << c.exp;
            auto* text = Find("HeroInfo", "HeroLevel/LevelText")->gameObject()->GetComponent<plat::Text>();
            EXPECT_EQ(text->text(), std::to_string(c.level));
            if (c.fill >= 0) {
                // The bar is drawn by scaling the Fill node along x, so the scale is the fraction
                // itself.
                EXPECT_NEAR(Find("HeroInfo", "HeroLevel/Bg/Fill")->localScale().x, c.fill, 1e-4);
            }
        });
    }
    game.Do("screenshot", [&game] { game.Screenshot("main-level-4"); });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// Unlocks: one popup per function, Gear's before Hero's in one check, Hero waiting for Gear, and the
// handlers of a reused main screen running once.
TEST(MainScreenInProcess, PopupsOnceAndTabHandlersOncePerSwitchOnAReusedScreen) {
    InProcessGame game("unlocks");
    game.Do("unlock upgrade", [&game] {
        game.Count(ChangeUserGuidePosEventArgs::EventId);
        game.Count(MainFormTogglesEventArgs::EventId);
        // Unlocked but not yet shown: this is the combination that calls for a popup.
        Unlock(FunctionUnlockType::Upgrade, false);
        Unlock(FunctionUnlockType::Hero, false);  // Gear is not shown yet: no hero popup
        // The map was changed directly, so this event is what starts the check for functions to
        // announce.
        InProcessGame::Fire(BattleStateChangedEventArgs::Create(BattleState::Battling, BattleState::Stop));
    });
    game.WaitForForm(EnumUIForm::UIUnlockNewFunction);
    game.Do("upgrade popup", [&game] {
        auto* popup =
            dynamic_cast<UIUnlockNewFunctionForm*>(InProcessGame::Open(EnumUIForm::UIUnlockNewFunction));
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->Function(), FunctionUnlockType::Upgrade);
        // The shown flag is already set while the popup is still open, which is what keeps a later
        // check from asking for it a second time.
        EXPECT_EQ(State(FunctionUnlockType::Upgrade), std::make_tuple(true, true));
        EXPECT_EQ(State(FunctionUnlockType::Hero), std::make_tuple(true, false))
            << "waits for the gear popup";
        // Taken as the baseline: the same count is read again after the next check to prove that
        // nothing more was asked for.
        EXPECT_EQ(game.counts[ChangeUserGuidePosEventArgs::EventId], 1);
        EXPECT_TRUE(Main()->GetTab(MainFormToggleType::Upgrade).toggle->interactable());
        EXPECT_FALSE(Active(Main()->GetTab(MainFormToggleType::Upgrade).unlockMask));
        game.Screenshot("unlock-upgrade-popup");
        // The popup has to be gone before the next check, otherwise the lookup after it would find
        // this one and not a new one.
        popup->OnTap();
    });
    game.Until("popup closed",
               [] { return InProcessGame::Open(EnumUIForm::UIUnlockNewFunction) == nullptr; });
    game.Do("the next check opens nothing", [] {
        // At this point Upgrade is (true, true) and Hero is (true, false) behind a locked Gear, so
        // the check has nothing it may open.
        InProcessGame::Fire(BattleStateChangedEventArgs::Create(BattleState::Battling, BattleState::Stop));
    });
    // Proving that something does not open needs some frames in which it could have.
    game.Wait(5);
    game.Do("gear and hero", [&game] {
        EXPECT_EQ(InProcessGame::Open(EnumUIForm::UIUnlockNewFunction), nullptr);
        EXPECT_EQ(game.counts[ChangeUserGuidePosEventArgs::EventId], 1);
        // Hero has been waiting since the first step. Unlocking Gear is enough to release both in
        // the following check.
        Unlock(FunctionUnlockType::Gear, false);
        InProcessGame::Fire(BattleStateChangedEventArgs::Create(BattleState::Battling, BattleState::Stop));
    });
    game.WaitForForm(EnumUIForm::UIUnlockNewFunction);
    game.Do("gear first, hero right after", [] {
        auto* popup =
            dynamic_cast<UIUnlockNewFunctionForm*>(InProcessGame::Open(EnumUIForm::UIUnlockNewFunction));
        // Both functions are marked as shown by now, but the form found first belongs to Gear,
        // which fixes the order of the two.
        EXPECT_EQ(popup->Function(), FunctionUnlockType::Gear);
        EXPECT_EQ(State(FunctionUnlockType::Gear), std::make_tuple(true, true));
        EXPECT_EQ(State(FunctionUnlockType::Hero), std::make_tuple(true, true))
            << "asked for in the same check";
    });
    // The screen closed and opened again keeps its instance: a tab switch still runs its handler once.
    game.Do("reopen", [] { UIExtension::CloseUIForm(Main()); });
    game.Wait(2);
    game.Do("open again", [] {
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIMainForm, UIMainParam::Create(nullptr));
    });
    game.WaitForForm(EnumUIForm::UIMainForm);
    game.Do("switch to upgrade", [&game] {
        // A fresh profile starts at 1; after the screen was closed and opened again the count is
        // 2.
        EXPECT_EQ(InProcessGame::Player()->userData->totalPlayNum, 2);
        // Clears whatever the two openings and earlier steps added, so that the count covers the
        // coming switch alone.
        game.counts[MainFormTogglesEventArgs::EventId] = 0;
        Main()->GetTab(MainFormToggleType::Upgrade).toggle->SetIsOn(true);
    });
    game.Wait(2);
    game.Do("one toggle event, the look switched", [&game] {
        // Handlers added again by the second opening would make this 2.
        EXPECT_EQ(game.counts[MainFormTogglesEventArgs::EventId], 1) << "tab handlers are added once";
        UIMainForm* main = Main();
        EXPECT_FALSE(main->GetTab(MainFormToggleType::Battle).toggle->isOn());
        EXPECT_EQ(main->GetTab(MainFormToggleType::Battle).icon->localScale().x, 1.0f);
        // The selected tab's icon is raised by 32 as well as enlarged; a tab that is off sits at y
        // 0 with scale 1.
        EXPECT_EQ(main->GetTab(MainFormToggleType::Upgrade).icon->localPosition().y, 32.0f);
        game.Screenshot("tab-upgrade");
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// A coin animation whose last step never comes: the counter is back after the time-out.
TEST(MainScreenInProcess, AHiddenCounterComesBackWithoutItsLastStep) {
    InProcessGame game("counter-timeout");
    game.Do("first step only", [] {
        // The flags true and false make this a first step that is not the last one, so the counter
        // is hidden and no later step arrives to bring it back.
        InProcessGame::Fire(ItemUIChangeEventArgs2::Create(BIorF(static_cast<std::int64_t>(0)),
                                                           BIorF(static_cast<std::int64_t>(0)), true, false,
                                                           UIItemsFlyParam::ItemType::COIN));
    });
    game.Wait(3);
    game.Do("hidden", [] {
        auto* b = Main()->gameObject()->GetComponent<UIBehavior>();
        EXPECT_FALSE(b->FindGameObject("coin")->activeSelf());
    });
    // Wait counts frames, at 60 to the second, so the time-out in seconds is multiplied by 60.
    // Five more frames leave room for the update that shows the counter again.
    game.Wait(static_cast<int>(UIMainForm::CounterHiddenTimeout * 60) + 5);
    game.Do("shown again", [] {
        auto* b = Main()->gameObject()->GetComponent<UIBehavior>();
        EXPECT_TRUE(b->FindGameObject("coin")->activeSelf());
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// From the shop to the heroes tab: the shop's canvas drops back by one, its icon returns, its red point
// follows the profile again; the heroes tab hides the three top blocks. A gem shortage while the shop is on
// only raises the flag. The gear pointer's end asks for the heroes popup without waiting for Gear.
TEST(MainScreenInProcess, ShopToHeroesGemShortageAndTheHeroPopupOnTheGearPointersEnd) {
    InProcessGame game("shop-heroes");
    // Carries the canvas order measured while the shop is on to the step that runs after the
    // switch to Heroes.
    auto shopOrder = std::make_shared<int>(0);
    game.Do("unlock", [&game] {
        game.Count(MainFormTogglesEventArgs::EventId);
        // All four are marked as shown, so the event below only opens the tabs and no popup gets
        // in the way of the switches.
        for (auto type : {FunctionUnlockType::Upgrade, FunctionUnlockType::Shop, FunctionUnlockType::Gear,
                          FunctionUnlockType::Hero})
            Unlock(type, true);
        InProcessGame::Fire(BattleStateChangedEventArgs::Create(BattleState::Battling, BattleState::Stop));
    });
    game.Wait(2);
    game.Do("shop on", [shopOrder] {
        const auto& shop = Main()->GetTab(MainFormToggleType::Shop);
        ASSERT_TRUE(shop.toggle->interactable());
        // Read before the switch, because the test relies on the difference of one and not on an
        // absolute order.
        const int off = shop.canvas->sortingOrder();
        shop.toggle->SetIsOn(true);
        *shopOrder = shop.canvas->sortingOrder();
        // Compared right after SetIsOn with no wait between, so the tab's handler has to run
        // within that call.
        EXPECT_EQ(*shopOrder, off + 1);
        EXPECT_FALSE(Active(shop.redPointObject)) << "hidden while the shop is on";
        auto* b = Main()->gameObject()->GetComponent<UIBehavior>();
        // The shop hides the hero block and the settings button but keeps the block at the top
        // right, where Heroes hides all three.
        EXPECT_FALSE(b->FindGameObject("HeroInfo")->activeSelf());
        EXPECT_FALSE(b->FindButton("setting_btn")->gameObject()->activeSelf());
        EXPECT_TRUE(b->FindGameObject("RightTopInfo")->activeSelf());
    });
    game.WaitForForm(EnumUIForm::UIShopForm);
    game.Do("gem shortage on the shop", [&game] {
        game.counts[MainFormTogglesEventArgs::EventId] = 0;
        // Lowered first, so that finding it raised two frames later can only come from the event's
        // handling.
        InProcessGame::Player()->isGem = false;
        InProcessGame::Fire(PlayerGemsShortageEventArgs::Create());
    });
    game.Wait(2);
    game.Do("flag only", [&game] {
        EXPECT_TRUE(InProcessGame::Player()->isGem);
        // The count was cleared after the shop came on, so any toggle event here would mean that
        // the tab had been switched again.
        EXPECT_EQ(game.counts[MainFormTogglesEventArgs::EventId], 0) << "the shop is on already";
        Main()->GetTab(MainFormToggleType::Heroes).toggle->SetIsOn(true);
    });
    game.Wait(2);
    game.Do("heroes on", [shopOrder] {
        const auto& shop = Main()->GetTab(MainFormToggleType::Shop);
        EXPECT_EQ(shop.canvas->sortingOrder(), *shopOrder - 1);
        EXPECT_EQ(shop.icon->localPosition().y, 0.0f);
        EXPECT_EQ(shop.icon->localScale().x, 1.0f);
        // Compared with the profile's own answer and not a fixed value, since the dot may rightly
        // be on or off.
        EXPECT_EQ(Active(shop.redPointObject),
                  InProcessGame::Player()->CheckRedPoint(Data::RedPointTypeEnum::MainFormShop));
        auto* b = Main()->gameObject()->GetComponent<UIBehavior>();
        EXPECT_FALSE(b->FindGameObject("HeroInfo")->activeSelf());
        EXPECT_FALSE(b->FindButton("setting_btn")->gameObject()->activeSelf());
        EXPECT_FALSE(b->FindGameObject("RightTopInfo")->activeSelf());
        EXPECT_EQ(InProcessGame::Open(EnumUIForm::UIShopForm), nullptr) << "the shop closed on another tab";
        // Puts Gear back to unlocked but not shown, the state in which the battle-end check would
        // hold Hero back. The popup that follows therefore proves that this event takes another
        // path.
        InProcessGame::Player()->userData->functionUnlockDic.Set(FunctionUnlockType::Gear, {true, false});
        Unlock(FunctionUnlockType::Hero, false);
        InProcessGame::Fire(OpenHeroPageEventArgs::Create());
    });
    game.WaitForForm(EnumUIForm::UIUnlockNewFunction);
    game.Do("hero popup", [] {
        auto* popup =
            dynamic_cast<UIUnlockNewFunctionForm*>(InProcessGame::Open(EnumUIForm::UIUnlockNewFunction));
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->Function(), FunctionUnlockType::Hero);
        EXPECT_EQ(State(FunctionUnlockType::Hero), std::make_tuple(true, true));
        EXPECT_EQ(State(FunctionUnlockType::Gear), std::make_tuple(true, false)) << "not asked for here";
        EXPECT_TRUE(Main()->GetTab(MainFormToggleType::Heroes).toggle->interactable());
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The new-function popup and the tab arrow opened again with a record of another kind keep the function
// (and tab) of their previous opening.
TEST(MainScreenInProcess, PopupAndTabArrowKeepTheirFunctionForARecordOfAnotherKind) {
    InProcessGame game("param-kinds");
    // The record comes from a factory called inside the step, so it is created at the moment of
    // opening. Form and factory are copied into the step because they are locals of this lambda.
    auto reopen = [&game](EnumUIForm form, std::function<void*()> param) {
        game.Do("open", [form, param] { UIExtension::OpenUIForm(*GameEntry::UI(), form, param()); });
        game.WaitForForm(form);
    };
    // Waits until the lookup gives null; otherwise the next WaitForForm could be satisfied by the
    // opening that is just ending.
    auto close = [&game](EnumUIForm form) {
        game.Do("close", [form] { UIExtension::CloseUIForm(InProcessGame::Open(form)); });
        game.Until("closed", [form] { return InProcessGame::Open(form) == nullptr; });
    };
    reopen(EnumUIForm::UIUnlockNewFunction,
           [] { return UIUnlockNewFunctionParam::Create(FunctionUnlockType::Gear, nullptr); });
    close(EnumUIForm::UIUnlockNewFunction);
    // A level-up record carries no function, so the form has only its previous value, Gear, to go
    // on.
    reopen(EnumUIForm::UIUnlockNewFunction, [] { return UILevelUpParam::Create(1, 2); });
    game.Do("popup keeps Gear", [] {
        auto* popup =
            dynamic_cast<UIUnlockNewFunctionForm*>(InProcessGame::Open(EnumUIForm::UIUnlockNewFunction));
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->Function(), FunctionUnlockType::Gear);
    });
    close(EnumUIForm::UIUnlockNewFunction);
    reopen(EnumUIForm::UIGuideUnlockForm,
           [] { return UIGuideUnlockParam::Create(FunctionUnlockType::Hero, nullptr); });
    close(EnumUIForm::UIGuideUnlockForm);
    // The same check for the arrow, with Hero as the remembered value so that it differs from the
    // popup's Gear.
    reopen(EnumUIForm::UIGuideUnlockForm, [] { return UILevelUpParam::Create(1, 2); });
    game.Do("arrow keeps Hero", [] {
        auto* arrow = dynamic_cast<UIGuideUnlockForm*>(InProcessGame::Open(EnumUIForm::UIGuideUnlockForm));
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->CurrentFunction(), FunctionUnlockType::Hero);
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}
