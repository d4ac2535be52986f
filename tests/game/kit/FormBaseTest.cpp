// Form bases on the real UI module: canvas order follows group depth and depth in group, closing lets go
// of everything the form subscribed and showed, and a screen opens by id with its parameter record.
#include <gtest/gtest.h>

#include <vector>

#include "GameMain/Scripts/Event/LoadLevelEventArgs.h"
#include "GameMain/Scripts/Event/PlayerCoinChangeEventArgs.h"
#include "GameMain/Scripts/Event/UserBuyShopItemEventArgs.h"
#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "GameMain/Scripts/UI/UGuiGroupHelper.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIBattlePauseParam.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/item/Item.h"
#include "platform/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/framework/ui/UIForm.h"
#include "tests/game/kit/KitTestSupport.h"

namespace {

using namespace Varnel;

// A form with no behaviour of its own beyond counting the events that reach it, so the tests
// exercise what the base class does.
class KitPlainForm : public UGuiFormEx {
    PLAT_COMPONENT("KitPlainForm")
public:
    int heard = 0;
    void OnHeard(void*, plat::GameEventArgs&) { ++heard; }
    // A second method with the same effect gives the form two distinct handlers, so closing has to
    // remove more than one kind.
    void OnHeardToo(void*, plat::GameEventArgs&) { ++heard; }
};
PLAT_REGISTER_COMPONENT(KitPlainForm);

// The pause screen of the battle, reduced to what the flow needs: it reads its parameter record and
// closes itself from its resume button.
class KitPauseDialog : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.KitPauseDialog")
public:
    int wave = 0, chapter = 0;
    void OnInit(void* userData) override {
        // The base runs first here and in OnOpen, so the form's own setup builds on an initialised
        // base.
        UGuiFormEx::OnInit(userData);
        GetComponent<UIBehavior>()->FindButton("BtnResume")->onClick.AddListener([this] { Close(); });
    }
    void OnOpen(void* userData) override {
        UGuiFormEx::OnOpen(userData);
        // The cast is unchecked: whoever opens this screen must pass a UIBattlePauseParam or null.
        // With null both numbers fall back to 0, which also wipes values left from an earlier
        // opening.
        auto* param = static_cast<UIBattlePauseParam*>(userData);
        wave = param ? param->CurrentWave : 0;
        chapter = param ? param->CurrentChapter : 0;
    }
};
PLAT_REGISTER_COMPONENT(KitPauseDialog);

// Must equal the number behind EnumUIForm::UIBattlePauseForm, because the flow test opens the
// screen by the enum and looks it up by this constant.
constexpr int kPauseScreen = 107;

class FormBase : public KitTest {
protected:
    // Opening finishes over later frames, so the helper runs three before returning. After that
    // the serial can be used to fetch the form.
    int Open(const char* asset) {
        const int serial = ui->OpenUIForm(asset, "Default");
        Frames(3);
        return serial;
    }
    // Without a child name it answers the canvas on the form's root. A given name must exist under
    // the form, as the result of Find is used directly.
    plat::Canvas* CanvasOf(int serial, const char* child = nullptr) {
        plat::GameObject* go = ui->GetUIForm(serial)->gameObject();
        if (child) go = go->transform()->Find(child)->gameObject();
        return go->GetComponent<plat::Canvas>();
    }
};

TEST_F(FormBase, CanvasOrderIsAuthoredOrderPlusHundredsOfGroupDepthAndDepthInGroup) {
    Open("tests/data/kit/Forms/PlainA.json");
    Open("tests/data/kit/Forms/PlainB.json");
    const int form = Open("tests/data/kit/Forms/DepthForm.json");  // third in a group of depth 2
    // Group depth 2 gives 200, third place gives 300 and the authored order adds 7, making 507.
    // The nested canvases add 5 and 9 instead, so their order relative to the root survives.
    EXPECT_EQ(CanvasOf(form)->sortingOrder(), 507);
    EXPECT_EQ(CanvasOf(form, "Nested")->sortingOrder(), 505);
    EXPECT_EQ(CanvasOf(form, "Later")->sortingOrder(), 509) << "inactive canvases are ordered too";
    Open("tests/data/kit/Forms/PlainC.json");
    EXPECT_EQ(CanvasOf(form)->sortingOrder(), 507) << "still third from the bottom";
    // Refocusing moves the form from third to fourth, so its canvases each gain 100: 200 + 400 + 7
    // = 607.
    ui->RefocusUIForm(ui->GetUIForm(form));  // to the top of four
    EXPECT_EQ(ui->GetUIForm(form)->DepthInUIGroup(), 4);
    EXPECT_EQ(CanvasOf(form)->sortingOrder(), 607);
    EXPECT_EQ(CanvasOf(form, "Nested")->sortingOrder(), 605);
    // The order was computed while this canvas was inactive; switching it on must not bring back
    // the authored value.
    CanvasOf(form, "Later")->gameObject()->SetActive(true);
    EXPECT_EQ(CanvasOf(form, "Later")->sortingOrder(), 609);
}

TEST_F(FormBase, GroupHelperOrdersItsCanvasByDepth) {
    ui->AddUIGroup("Third", 3);
    auto* helper = dynamic_cast<UGuiGroupHelper*>(ui->GetUIGroup("Third")->Helper());
    ASSERT_NE(helper, nullptr);
    // The helper's canvas order is read only after a frame has passed. Depth 3 then gives 3 * 100
    // = 300.
    Frames(1);
    EXPECT_EQ(helper->GetComponent<plat::Canvas>()->sortingOrder(), 300);
}

TEST_F(FormBase, ClosingRemovesEveryHandlerAndHidesEveryItemShown) {
    const int serial = Open("tests/data/kit/Forms/PlainA.json");
    auto* form = static_cast<KitPlainForm*>(ui->GetUIForm(serial)->Logic());
    // One method serves two events and another serves a third, so the cleanup must track pairs of
    // event and handler rather than either alone.
    form->Subscribe(LoadLevelEventArgs::EventId, plat::EventHandler::Of(form, &KitPlainForm::OnHeard));
    form->Subscribe(PlayerCoinChangeEventArgs::EventId, plat::EventHandler::Of(form, &KitPlainForm::OnHeard));
    form->Subscribe(UserBuyShopItemEventArgs::EventId,
                    plat::EventHandler::Of(form, &KitPlainForm::OnHeardToo));
    const int a = form->ShowItem(kGoods);
    const int b = form->ShowItem(kCoin);
    Frames(3);
    ASSERT_TRUE(form->HasItem(a));
    ASSERT_TRUE(form->HasItem(b));
    // With true the form is gone at once: the next check runs without a frame in between.
    form->Close(true);
    EXPECT_FALSE(ui->HasUIForm(serial));
    // Events are fired after the close and delivered by the frames below, so any handler left
    // behind would raise heard above 0.
    Events().Fire(nullptr, LoadLevelEventArgs::Create(1, 1, 1, true));
    Events().Fire(nullptr, PlayerCoinChangeEventArgs::Create());
    Events().Fire(nullptr, UserBuyShopItemEventArgs::Create());
    Frames(2);
    EXPECT_EQ(form->heard, 0);
    EXPECT_FALSE(items->HasItem(a));
    EXPECT_FALSE(items->HasItem(b));
    // The helpers themselves are given up too, not merely emptied, so a reopened form starts
    // without them.
    EXPECT_EQ(form->helpers().eventSubscriber(), nullptr);
    EXPECT_EQ(form->helpers().itemLoader(), nullptr);
}

// A screen that shows an item from the pool and closes in the same frame: the item is hidden when its
// show is reported, instead of staying on screen owned by nobody.
TEST_F(FormBase, AnItemShownByAScreenThatClosesInTheSameFrameIsHidden) {
    const int serial = Open("tests/data/kit/Forms/PlainA.json");
    auto* form = static_cast<KitPlainForm*>(ui->GetUIForm(serial)->Logic());
    const int warm = form->ShowItem(kGoods);
    Frames(3);
    form->HideItem(warm);  // an instance waits in the pool
    Frames(1);
    // Reusing the waiting instance makes the item exist immediately, while the report to the form
    // is still to come. Closing in that gap is the case under test.
    const int pooled = form->ShowItem(kGoods);
    ASSERT_TRUE(items->HasItem(pooled)) << "shown from the pool at once";
    form->Close(true);
    Frames(2);
    EXPECT_FALSE(items->HasItem(pooled));
    EXPECT_EQ(items->ItemCount(), 0);
}

TEST_F(FormBase, AFormThatNeverUsedAHelperClosesQuietlyAndReportsAMissingLoader) {
    const int serial = Open("tests/data/kit/Forms/PlainA.json");
    auto* form = static_cast<KitPlainForm*>(ui->GetUIForm(serial)->Logic());
    plat::LogCapture log;
    // No entity was ever shown, so no loader exists; the call logs the problem and returns instead
    // of failing.
    form->HideEntity(3);
    EXPECT_TRUE(log.Contains("entityLoader is null!"));
    // Unlike hiding an entity, asking for an item or unsubscribing without a helper is answered as
    // if there were nothing to find.
    EXPECT_FALSE(form->HasItem(1));
    form->UnSubscribe(LoadLevelEventArgs::EventId, plat::EventHandler::Of(form, &KitPlainForm::OnHeard));
    form->Close();
    Frames(1);
    EXPECT_FALSE(ui->HasUIForm(serial));
}

TEST_F(FormBase, AScreenOpensByIdWithItsRecordAndClosesItselfFromATappedButton) {
    screens[kPauseScreen] = {"tests/data/kit/Forms/PauseDialog.json", "Default", false, true};
    auto* param = UIBattlePauseParam::Create(3, 2);
    std::optional<int> serial = UIExtension::OpenUIForm(*ui, EnumUIForm::UIBattlePauseForm, param);
    ASSERT_TRUE(serial.has_value());
    // The refusal covers the time before the form exists, so a double tap on an opening button
    // yields one screen.
    EXPECT_FALSE(UIExtension::OpenUIForm(*ui, kPauseScreen, nullptr).has_value()) << "loading: refused";
    Frames(3);
    auto* dialog = dynamic_cast<KitPauseDialog*>(UIExtension::GetUIForm(*ui, kPauseScreen));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->wave, 3);
    EXPECT_EQ(dialog->chapter, 2);
    // Passing 9 and 9 makes a leak visible: had the refused call reached the open dialog, wave
    // would no longer be 3.
    EXPECT_FALSE(UIExtension::OpenUIForm(*ui, kPauseScreen, UIBattlePauseParam::Create(9, 9)).has_value())
        << "open: refused, and the open one keeps its record";
    EXPECT_EQ(dialog->wave, 3);
    EXPECT_FLOAT_EQ(dialog->canvasGroup()->alpha, 1.0f);
    EXPECT_EQ(UIExtension::UIFormsCount(*ui), 1);

    plat::GameObject* button = dialog->GetComponent<UIBehavior>()->FindGameObject("BtnResume");
    // The tap goes through the event system to the listener added in OnInit, which calls Close.
    // The frames after it let the closing finish.
    ASSERT_TRUE(plat::EventSystem::TapObject(button));
    Frames(3);
    EXPECT_FALSE(UIExtension::HasUIForm(*ui, kPauseScreen));
    EXPECT_EQ(UIExtension::UIFormsCount(*ui), 0);
}

TEST_F(FormBase, AScreenWithoutARowIsAWarningAndOpensNothing) {
    plat::LogCapture log;
    EXPECT_FALSE(UIExtension::OpenUIForm(*ui, 4040, nullptr).has_value());
    EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, "Can not load UI form '4040' from data table."));
    EXPECT_FALSE(UIExtension::HasUIForm(*ui, 4040));
    EXPECT_EQ(UIExtension::GetUIForm(*ui, 4040), nullptr);
}

TEST_F(FormBase, AMultiInstanceScreenOpensTwice) {
    // The third value allows several instances: screen 500 has it set and opens twice, while the
    // pause screen above has it off and is refused.
    screens[500] = {"tests/data/kit/Forms/PlainA.json", "Default", true, false};
    screens[501] = {"tests/data/kit/Forms/PlainB.json", "Default", false, false};
    EXPECT_TRUE(UIExtension::OpenUIForm(*ui, 500).has_value());
    EXPECT_TRUE(UIExtension::OpenUIForm(*ui, 500).has_value());
    Frames(3);
    EXPECT_EQ(UIExtension::UIFormsCount(*ui), 2);
    EXPECT_TRUE(UIExtension::HasUIForm(*ui, 500, "Default"));
    // A group name narrows the search, and an unknown group counts as not open.
    EXPECT_FALSE(UIExtension::HasUIForm(*ui, 500, "NoSuchGroup"));
}

TEST_F(FormBase, AFadeOverHalfASecondAtSixtyFramesTakesAboutThirtyStepsAndEndsExactly) {
    plat::GameObject* go = plat::GameObject::Create("Faded", nullptr, true);
    auto* group = go->AddComponent<plat::CanvasGroup>();
    group->alpha = 0.0f;
    // At sixty frames a second, 0.5 s is about 30 steps. The range of 29 to 32 leaves room for the
    // first and last frame.
    runner->Start(go, UIExtension::FadeToAlpha(group, 1.0f, 0.5f));
    int steps = 0;
    // The cap of 100 ends the loop if the fade stalls, so the test fails on the step count instead
    // of hanging.
    while (group->alpha < 1.0f && steps < 100) {
        EXPECT_LT(group->alpha, 1.0f);
        Frames(1);
        ++steps;
    }
    EXPECT_GE(steps, 29);
    EXPECT_LE(steps, 32);
    // Compared exactly, not approximately: the fade has to land on its target without stopping
    // short or overshooting.
    EXPECT_EQ(group->alpha, 1.0f);
}

}  // namespace
