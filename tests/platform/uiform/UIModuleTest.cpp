// The UI form module on the real loop: asynchronous opening, kept instances reused without a second
// init, pause and cover of the forms below, cancelled loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/FrameworkException.h"
#include "platform/framework/ui/OpenUIFormSuccessEventArgs.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/uiform/FrameworkTestSupport.h"

namespace {

constexpr const char* kA = "tests/data/kit/Forms/CountingA.json";
constexpr const char* kB = "tests/data/kit/Forms/CountingB.json";

// Logs lifecycle callbacks in `calls` in order of arrival, so a test can compare whole sequences.
// The fields belong to the instance: a value that survives a close and a reopening shows that the
// same object came back.
class KitCountingForm : public plat::UIFormLogic {
    PLAT_COMPONENT("KitCountingForm")
public:
    std::vector<std::string> calls;
    int groupDepth = -1, depthInGroup = -1;
    int note = 0;
    void OnInit(void* ud) override {
        plat::UIFormLogic::OnInit(ud);
        calls.push_back("init");
    }
    void OnOpen(void* ud) override {
        plat::UIFormLogic::OnOpen(ud);
        calls.push_back("open");
    }
    void OnClose(bool s, void* ud) override {
        plat::UIFormLogic::OnClose(s, ud);
        calls.push_back("close");
    }
    void OnPause() override {
        plat::UIFormLogic::OnPause();
        calls.push_back("pause");
    }
    void OnResume() override {
        plat::UIFormLogic::OnResume();
        calls.push_back("resume");
    }
    void OnCover() override { calls.push_back("cover"); }
    void OnReveal() override { calls.push_back("reveal"); }
    // Depth changes are stored but not logged, so the sequences compared through `calls` do not
    // contain them.
    void OnDepthChanged(int g, int d) override {
        groupDepth = g;
        depthInGroup = d;
    }
};
PLAT_REGISTER_COMPONENT(KitCountingForm);

class UIModuleTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ui = &registry->Get<plat::UIModule>();
        // The number is the group's depth, which a form of the group receives as `groupDepth`: 2
        // for "Default".
        ASSERT_TRUE(ui->AddUIGroup("Default", 2));
        ASSERT_TRUE(ui->AddUIGroup("Top", 5));
        // Serials are noted in the order of the success events, which tells a finished opening
        // from a cancelled one.
        Events().Subscribe(
            plat::OpenUIFormSuccessEventArgs::EventId,
            plat::EventHandler::Bind(this, "opened", [this](void*, plat::GameEventArgs& e) {
                opened.push_back(static_cast<plat::OpenUIFormSuccessEventArgs&>(e).Form->SerialId());
            }));
    }
    // Call this only for a loaded form: the result of GetUIForm is dereferenced unchecked, and the
    // cast relies on the template carrying a KitCountingForm.
    KitCountingForm* Logic(int serial) {
        return static_cast<KitCountingForm*>(ui->GetUIForm(serial)->Logic());
    }

    plat::UIModule* ui = nullptr;
    std::vector<int> opened;
};

TEST_F(UIModuleTest, OpeningAnswersASerialAtOnceAndOpensWhenLoaded) {
    const int a = ui->OpenUIForm(kA, "Default");
    const int b = ui->OpenUIForm(kB, "Top");
    EXPECT_EQ(b, a + 1);
    EXPECT_TRUE(ui->IsLoadingUIForm(a));
    EXPECT_TRUE(ui->IsLoadingUIForm(kA));
    EXPECT_FALSE(ui->HasUIForm(a));
    // No step has run up to here, so both forms are still loading; three frames are enough to
    // finish both.
    Frames(3);
    EXPECT_EQ(opened, (std::vector<int>{a, b}));
    EXPECT_EQ(ui->GetUIForm(kA)->SerialId(), a) << "found by asset across groups";
    EXPECT_EQ(ui->GetUIGroup("Default")->UIFormCount(), 1);
    EXPECT_EQ(Logic(a)->groupDepth, 2);
    EXPECT_EQ(Logic(a)->depthInGroup, 1);
    // Even a first opening ends with resume and reveal, although nothing paused or covered the
    // form before.
    EXPECT_EQ(Logic(a)->calls, (std::vector<std::string>{"init", "open", "resume", "reveal"}));
}

TEST_F(UIModuleTest, AClosedInstanceIsReusedWithItsFieldsAndNoSecondInit) {
    const int first = ui->OpenUIForm(kA, "Default");
    Frames(3);
    KitCountingForm* logic = Logic(first);
    logic->note = 7;
    ui->CloseUIForm(first);
    EXPECT_FALSE(ui->HasUIForm(first));
    Frames(1);
    const int second = ui->OpenUIForm(kA, "Default");
    // No frame runs between the call and this check, so the form can not have gone through another
    // asynchronous load.
    EXPECT_TRUE(ui->HasUIForm(second)) << "a kept instance opens at once";
    EXPECT_EQ(Logic(second), logic);
    EXPECT_EQ(logic->note, 7);
    EXPECT_EQ(std::count(logic->calls.begin(), logic->calls.end(), "init"), 1);
    EXPECT_EQ(std::count(logic->calls.begin(), logic->calls.end(), "open"), 2);
}

TEST_F(UIModuleTest, AFormThatPausesCoveredFormsPausesAndCoversTheOneBelow) {
    // The last argument, true for both forms, asks the form to pause the ones it covers.
    const int below = ui->OpenUIForm(kA, "Default", 0, true);
    Frames(3);
    const int top = ui->OpenUIForm(kB, "Default", 0, true);
    Frames(3);
    KitCountingForm* lower = Logic(below);
    EXPECT_EQ(lower->depthInGroup, 1);
    EXPECT_EQ(Logic(top)->depthInGroup, 2);
    // Cleared so that the log holds just what closing the upper form causes; the callbacks arrive
    // within CloseUIForm, without a step.
    lower->calls.clear();
    ui->CloseUIForm(top);
    EXPECT_EQ(lower->calls, (std::vector<std::string>{"resume", "reveal"}));
    // The closed instance of this asset is kept, so one frame is ample. The log is not cleared
    // again, hence cover and pause follow the earlier two entries.
    ui->OpenUIForm(kB, "Default", 0, true);
    Frames(1);
    EXPECT_EQ(lower->calls, (std::vector<std::string>{"resume", "reveal", "cover", "pause"}));
    EXPECT_FALSE(lower->gameObject()->activeSelf()) << "a paused form is hidden";
}

TEST_F(UIModuleTest, ClosingWhileLoadingCancelsAndCloseAllEmptiesEveryGroup) {
    const int a = ui->OpenUIForm(kA, "Default");
    // Closed before the first step, while the load is pending: the form never appears and no
    // success event carries its serial.
    ui->CloseUIForm(a);
    const int b = ui->OpenUIForm(kB, "Top");
    Frames(3);
    EXPECT_FALSE(ui->HasUIForm(a));
    EXPECT_EQ(opened, std::vector<int>{b});
    ui->CloseAllLoadedUIForms();
    EXPECT_EQ(ui->GetAllLoadedUIForms().size(), 0u);
    // The cancelled serial names neither a loading nor a loaded form, so closing it again throws.
    // An unknown group throws from the opening call itself, not from a later frame.
    EXPECT_THROW(ui->CloseUIForm(a), plat::FrameworkException);
    EXPECT_THROW(ui->OpenUIForm(kA, "Missing"), plat::FrameworkException);
}

}  // namespace
