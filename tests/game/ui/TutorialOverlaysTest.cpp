/*
 * Drives the tutorial overlays inside a running game and checks what they show, when they close
 * and what reaches the save file. Each test queues named steps and waits on an InProcessGame, then
 * Play at the end runs them in order. State passes between steps through locals of the test body,
 * captured by reference or held in shared pointers, so these must be declared before the steps
 * that use them. Overlays are driven by fired events, queued taps and opened forms. Their effect
 * shows some frames later, so a wait stands between an action and its check.
 */
#include <gtest/gtest.h>

#include "GameMain/Scripts/Data/Guide/GuideData.h"
#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "GameMain/Scripts/Event/ChangeUserGuidePosEventArgs.h"
#include "GameMain/Scripts/Event/HideGuidePrintFingerEventArgs.h"
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"
#include "GameMain/Scripts/Event/ShowGuidePrintFingerEventArgs.h"
#include "GameMain/Scripts/UI/UIGuide/GuideHollowOut.h"
#include "GameMain/Scripts/UI/UIGuide/UIGuideBase.h"
#include "GameMain/Scripts/UI/UIGuide/UIGuideCollectBallForm.h"
#include "GameMain/Scripts/UI/UIGuide/UIGuideForm.h"
#include "GameMain/Scripts/UI/UIGuide/UIGuideUnlockForm.h"
#include "GameMain/Scripts/UI/UIMainForm.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideCollectBallParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideUnlockParam.h"
#include "game/ui/InProcessGame.h"
#include "game/ui/TutorialTestSupport.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Toggle.h"

using namespace Varnel;
using Data::GuideStep;

namespace {

// Open looks a form up and does not open it: the tests below read null as closed. The cast passes
// null on, and callers use the result unchecked, so the form must be up when the step runs.
UIMainForm* Main() {
    return dynamic_cast<UIMainForm*>(InProcessGame::Open(EnumUIForm::UIMainForm));
}
UIGuideForm* Guide() {
    return dynamic_cast<UIGuideForm*>(InProcessGame::Open(EnumUIForm::UIGuideForm));
}
// Reads the profile back from disk through a ProfileSaveFile of its own, so a check on the result
// proves a write and not just a change in memory. The name must be the one given to InProcessGame:
// "tutorial-finger" is looked for under scenario/inprocess-tutorial-finger.
std::shared_ptr<Data::UserData> Saved(const std::string& name) {
    namespace fs = std::filesystem;
    Data::ProfileSaveFile file(fs::path(VARNEL_BINARY_DIR) / "scenario" / ("inprocess-" + name) /
                               Data::DataPlayer::SaveFileName);
    return file.Load();
}
// The scale stays until it is set again, so a test that freezes game time sets 1 before it relies
// on game time.
void TimeScale(float s) {
    plat::MainLoop::Current()->SetTimeScale(s);
}

}  // namespace

// The run opens the blank mask, the main screen and the finger overlay; the finger shows 0.1 s of real
// time after a step is asked for, even at time scale 0; a tap on the dimmed part skips the step, which
// is saved at once; a target that goes away takes the finger with it.
TEST(TutorialOverlays, FingerOverlayShowsSkipsAndFollowsItsTarget) {
    InProcessGame game("tutorial-finger", false, true);
    plat::Handle<plat::Transform> target;
    // The battle tab's own finger would otherwise make IsPointing true before this test has asked
    // for anything.
    PutAwayTheFightFinger(game);
    game.Do("the run's overlays", [&] {
        EXPECT_NE(InProcessGame::Open(EnumUIForm::UIMaskForm), nullptr);
        EXPECT_FALSE(Guide()->IsPointing());
        EXPECT_TRUE(InProcessGame::Player()->CheckGuideShouldBeShow(GuideStep::SummonUnit));
        target = Main()->GetTab(MainFormToggleType::Battle).toggle->transform();
        // Time is frozen before the event is fired, so the whole wait for the finger falls under
        // scale 0.
        TimeScale(0.0f);
        InProcessGame::Fire(ShowGuidePrintFingerEventArgs::Create(target.get(), GuideStep::SummonUnit));
    });
    // At 60 frames a second, three frames are 0.05 s, still inside the 0.1 s delay.
    game.Wait(3);
    game.Do("still waiting", [] { EXPECT_FALSE(Guide()->IsPointing()); });
    game.Until(
        "pointing at time scale 0", [] { return Guide()->IsPointing(); }, 30);
    game.Do("the hole is the target", [&] {
        EXPECT_EQ(Guide()->Mask()->inner_trans.get(), target.get());
        game.Screenshot("tutorial-finger");
        TimeScale(1.0f);
        plat::Input::QueueTap({375, 1200});  // the dimmed part
    });
    // The tap is only queued by the step before; these frames let it be handled before the outcome
    // is read.
    game.Wait(3);
    game.Do("skipped and saved", [] {
        EXPECT_FALSE(Guide()->IsPointing());
        EXPECT_FALSE(InProcessGame::Player()->CheckGuideShouldBeShow(GuideStep::SummonUnit));
        auto saved = Saved("tutorial-finger");
        // An ASSERT inside a step leaves that step's lambda, not the test: the later steps still
        // run. Here it keeps a null profile from being read below.
        ASSERT_TRUE(saved);
        EXPECT_TRUE(saved->GuideInfo[GuideStep::SummonUnit]);
        // The step is done by now, yet the event still brings the finger up. Whether a step is due
        // is a question for CheckGuideShouldBeShow, not a filter on this event.
        InProcessGame::Fire(ShowGuidePrintFingerEventArgs::Create(
            Main()->GetTab(MainFormToggleType::Battle).toggle->transform(), GuideStep::SummonUnit));
    });
    game.Until(
        "pointing again", [] { return Guide()->IsPointing(); }, 30);
    game.Do("a tap on a done step changes nothing", [] { plat::Input::QueueTap({375, 1200}); });
    game.Wait(3);
    game.Do("still pointing; the target goes", [&] {
        EXPECT_TRUE(Guide()->IsPointing());
        // The target is switched off, not destroyed, so the handle stays usable and a later step
        // can switch the same object on again.
        target->gameObject()->SetActive(false);
    });
    game.Wait(2);
    game.Do("the finger went with it", [&] {
        EXPECT_FALSE(Guide()->IsPointing());
        target->gameObject()->SetActive(true);
        // A hide during the wait: the finger does not come back when the wait ends.
        InProcessGame::Fire(ShowGuidePrintFingerEventArgs::Create(target.get(), GuideStep::SummonUnit));
        // Show and hide are fired in one step, so the hide arrives while the 0.1 s delay is still
        // pending.
        InProcessGame::Fire(HideGuidePrintFingerEventArgs::Create());
    });
    // Twenty frames, about 0.33 s, run well past the delay, so a finger that was merely late would
    // be seen.
    game.Wait(20);
    game.Do("hidden", [] { EXPECT_FALSE(Guide()->IsPointing()); });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The collect-ball step runs exactly once per opening: two taps, a tap in the time-out's frame, and a
// reused screen that times out again (on game time only).
TEST(TutorialOverlays, CollectBallCallbackRunsOncePerOpening) {
    InProcessGame game("tutorial-collect");
    // The callback holds the counter by value of the shared pointer, so the count stays valid for
    // as long as a form keeps the callback. It runs across both openings: 1 after the first, 2
    // after the second.
    auto calls = std::make_shared<int>(0);
    std::map<int, EntityBall*> none;
    // Builds a new param for each opening. The map goes in by address and is empty, so there is no
    // ball to collect.
    auto open = [&] {
        plat::UIModule* ui = GameEntry::UI();
        UIExtension::OpenUIForm(*ui, EnumUIForm::UIGuideCollectBallForm,
                                UIGuideCollectBallParam::Create(&none, [calls] { ++*calls; }));
    };
    // Looked up anew at each call, because the form closes and reopens during the test and a kept
    // pointer would not show that.
    auto form = [] {
        return dynamic_cast<UIGuideCollectBallForm*>(InProcessGame::Open(EnumUIForm::UIGuideCollectBallForm));
    };
    PutAwayTheFightFinger(game);
    game.Do("open", open);
    game.WaitForForm(EnumUIForm::UIGuideCollectBallForm);
    game.Do("two taps in one frame", [&] {
        game.Screenshot("tutorial-collect-empty");
        plat::Input::QueueTap({375, 780});
        // Both taps are queued before either is handled, so the second meets a screen that has
        // already reacted to the first.
        plat::Input::QueueTap({375, 700});
    });
    game.Until(
        "closed", [&] { return form() == nullptr; }, 120);
    game.Do("once", [&] { EXPECT_EQ(*calls, 1); });
    game.Do("reopen", open);
    game.WaitForForm(EnumUIForm::UIGuideCollectBallForm);
    game.Do("a fresh wait", [&] {
        // A flag left over from the first opening shows up here directly, not later as a second
        // call that never comes.
        EXPECT_FALSE(form()->HasCollectedBall());
        TimeScale(0.0f);
    });
    game.Wait(700);  // more than 10 s of real time at time scale 0
    game.Do("still open", [&] {
        ASSERT_NE(form(), nullptr);
        EXPECT_EQ(*calls, 1);
        TimeScale(1.0f);
    });
    // 700 frames at 60 a second are about 11.7 s, which leaves room for a time-out of ten seconds
    // of game time.
    game.Until(
        "the time-out", [&] { return *calls == 2; }, 700);
    // The callback has run, but the form may still be closing; a tap in that gap must leave the
    // count at 2.
    game.Do("a tap in the frame after", [] { plat::Input::QueueTap({375, 780}); });
    game.Until(
        "closed", [&] { return form() == nullptr; }, 120);
    game.Do("twice in all", [&] { EXPECT_EQ(*calls, 2); });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The drop-ball tip opened when no board is dropping closes by itself.
TEST(TutorialOverlays, DropBallTipClosesWithoutABoardToDrop) {
    InProcessGame game("tutorial-drop");
    PutAwayTheFightFinger(game);
    game.Do("open", [] { UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIGuideDropBallForm); });
    // Seeing the form open first gives the next check its meaning: a form that never opened would
    // also count as closed.
    game.WaitForForm(EnumUIForm::UIGuideDropBallForm);
    game.Until(
        "closed", [] { return InProcessGame::Open(EnumUIForm::UIGuideDropBallForm) == nullptr; }, 120);
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

// The tab arrow lifts the tab above every screen and puts it back when it closes: when another tab is
// chosen, and when its step ends (which is saved at once).
TEST(TutorialOverlays, TabArrowLiftsItsTargetAndRestoresIt) {
    InProcessGame game("tutorial-arrow");
    plat::Handle<plat::Transform> gearInfo, gearItem;
    auto arrow = [] {
        return dynamic_cast<UIGuideUnlockForm*>(InProcessGame::Open(EnumUIForm::UIGuideUnlockForm));
    };
    // Gives null for an object without a canvas. The lifted check asserts on that first; the later
    // ones rely on the canvas staying on the object with its override switched off.
    auto canvasOf = [](plat::Transform* t) { return t->gameObject()->GetComponent<plat::Canvas>(); };
    // Finds the tab when the step runs, since the main screen does not exist while the steps are
    // being queued. It also refills gearInfo for the checks that follow.
    auto openArrow = [&] {
        gearInfo = Main()->GetTab(MainFormToggleType::Gear).toggleInfo.get();
        UIExtension::OpenUIForm(*GameEntry::UI(), EnumUIForm::UIGuideUnlockForm,
                                UIGuideUnlockParam::Create(Data::FunctionUnlockType::Gear, gearInfo.get()));
    };
    PutAwayTheFightFinger(game);
    game.Do("open for Gear", openArrow);
    game.WaitForForm(EnumUIForm::UIGuideUnlockForm);
    game.Do("lifted", [&] {
        plat::Canvas* c = canvasOf(gearInfo.get());
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->overrideSorting());
        EXPECT_EQ(c->sortingOrder(), 10101);
        game.Screenshot("tutorial-tab-arrow");
        InProcessGame::Fire(MainFormTogglesEventArgs::Create(MainFormToggleType::Gear));
    });
    game.Wait(3);
    game.Do("its own tab keeps it; another tab closes it", [&] {
        EXPECT_NE(arrow(), nullptr);
        InProcessGame::Fire(MainFormTogglesEventArgs::Create(MainFormToggleType::Shop));
    });
    game.Until(
        "closed", [&] { return arrow() == nullptr; }, 120);
    game.Do("restored", [&] {
        EXPECT_FALSE(canvasOf(gearInfo.get())->overrideSorting());
        openArrow();
    });
    game.WaitForForm(EnumUIForm::UIGuideUnlockForm);
    game.Do("move onto an item", [&] {
        // Despite its name this is the Shop tab's info; the test needs just a second transform,
        // different from the first target.
        gearItem = Main()->GetTab(MainFormToggleType::Shop).toggleInfo.get();
        InProcessGame::Fire(ChangeUserGuidePosEventArgs::Create(gearItem.get()));
    });
    game.Wait(2);
    game.Do("both lifted; the step ends", [&] {
        EXPECT_TRUE(canvasOf(gearItem.get())->overrideSorting());
        EXPECT_EQ(arrow()->Lifted().LiftedCount(), 2);
        // A null target means the step is over. The arrow then closes and records GearUnlock, in
        // memory and on disk, as the last step checks.
        InProcessGame::Fire(ChangeUserGuidePosEventArgs::Create(nullptr));
    });
    game.Until(
        "closed", [&] { return arrow() == nullptr; }, 120);
    game.Do("finished, saved, both put back", [&] {
        EXPECT_FALSE(canvasOf(gearInfo.get())->overrideSorting());
        EXPECT_FALSE(canvasOf(gearItem.get())->overrideSorting());
        EXPECT_TRUE(InProcessGame::Player()->userData->userGuideDic[Data::UserGuideType::GearUnlock]);
        auto saved = Saved("tutorial-arrow");
        ASSERT_TRUE(saved);
        EXPECT_TRUE(saved->userGuideDic[Data::UserGuideType::GearUnlock]);
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
}

namespace {
// Stands for the screen a guide row names: a component whose type name is the row's Form.
class BtnFight : public plat::Component {
    PLAT_COMPONENT("btnFight")
};
PLAT_REGISTER_COMPONENT(BtnFight);
}  // namespace

// The guide kit on the staged Guide table: group 1 (rows 1-3: UIMainForm, btnFight, btnSendTroop) and
// group 2 after it (rows 4-5: toggleUpgrade with ToNext 1, btnUpgrade).
TEST(TutorialOverlays, GuideKitWalksGroupsInOrder) {
    InProcessGame game("tutorial-kit");
    auto steps = std::make_shared<std::vector<int>>();
    // The step table is static and outlives this test, so the handler is taken out again after
    // Play. It logs the id of the row it ran for.
    UIGuideBase::RegisterStep("Execute1", [steps](UIGuideBase& b) { steps->push_back(b.guideData->Id()); });
    plat::Handle<UIGuideBase> driver;
    PutAwayTheFightFinger(game);
    game.Do("a group whose previous group is open does not start, nor does a later one", [&] {
        plat::GameObject* host = Main()->gameObject();
        driver = host->AddComponent<UIGuideBase>();
        driver->InitData();
        // Group 2 stands first but group 1 is unfinished. The check stops there and does not fall
        // through to group 1, so GroupId stays 0.
        driver->GuideGroups = {2, 1};
        driver->CheckGuideGroup();
        EXPECT_EQ(driver->GroupId, 0);
        driver->GuideGroups = {1, 2};
        driver->CheckGuideGroup();
        EXPECT_EQ(driver->GroupId, 1);
        EXPECT_EQ(driver->index, 0);
        EXPECT_TRUE(UIGuideBase::IsGuiding) << "row 1's form is on the host";
        driver->NextGuide();
        EXPECT_EQ(driver->index, 1);
        EXPECT_FALSE(UIGuideBase::IsGuiding) << "row 2 waits for its form (ToNext 0)";
        host->AddComponent<BtnFight>();
        // Row 2 found no btnFight on the host when NextGuide reached it. With the component added,
        // running Execute again takes up the same row; index does not move.
        driver->Execute();
        EXPECT_TRUE(UIGuideBase::IsGuiding);
        EXPECT_TRUE(steps->empty()) << "row 2 waits 0.5 s first";
    });
    // Half a second is about 30 frames, so a limit of 60 leaves twice the time needed.
    game.Until(
        "row 2's step after its delay", [&] { return !steps->empty(); }, 60);
    game.Do("the step ran once; a skip starts group 2, whose first row goes on by itself", [&] {
        EXPECT_EQ(*steps, std::vector<int>{2});
        // Skipping closes the whole group: the driver was on row 2 of three, and group 1 still
        // counts as finished without row 3.
        driver->SkipGuide();
        EXPECT_TRUE(InProcessGame::Player()->GuideGroupIsFinish(1));
        driver->CheckGuideGroup();
        EXPECT_EQ(driver->GroupId, 2);
        EXPECT_EQ(driver->index, 1) << "row 4 (ToNext 1) passed on to row 5";
        // The log holds the last row passed, 4, while the driver already stands on row 5.
        EXPECT_EQ(InProcessGame::Player()->GetGuideLogId(2), 4);
        EXPECT_FALSE(UIGuideBase::HasStep("Execute3"));
    });
    EXPECT_EQ(game.Play(), 0) << game.failure;
    UIGuideBase::UnregisterStep("Execute1");
}
