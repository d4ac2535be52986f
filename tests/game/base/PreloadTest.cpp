#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Base/GameLauncher.h"
#include "GameMain/Scripts/Data/Level/DataLevel.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Procedure/ProcedureLoadingScene.h"
#include "GameMain/Scripts/Procedure/ProcedurePreload.h"
#include "GameMain/Scripts/UI/UIAgreement/UIAgreementForm.h"
#include "GameMain/Scripts/UI/UIUpdateResource/UIUpdateResourceForm.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/MainLoop.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/fsm/ProcedureManager.h"
#include "tests/game/base/HeadlessStart.h"

using namespace Varnel;

namespace {

// One sample per frame of what the preload shows, taken after the frame's updates.
struct Sample {
    std::string procedure;
    UIAgreementForm* agreement = nullptr;
    float progress = -1;
    bool unitsComplete = false;
};

// The real start-up on the staged content, headless; it stops once the scene change has run a few frames.
class WatchingLauncher : public GameLauncher {
public:
    using GameLauncher::GameLauncher;
    std::vector<Sample> samples;
    std::function<void(const Sample&)> onFrame;

protected:
    void OnLoopReady(plat::MainLoop& loop) override {
        loop.AddPhaseHandler(
            plat::FramePhase::LateUpdate, "preload-watch", [this, &loop](const plat::FrameTime&) {
                plat::ProcedureManager* procedures = GameEntry::Procedure();
                if (!procedures || !procedures->CurrentProcedure()) return;
                Sample s;
                s.procedure = procedures->CurrentProcedureName();
                if (auto* preload = procedures->GetProcedure<ProcedurePreload>())
                    s.agreement = preload->AgreementForm();
                if (UIUpdateResourceForm* form = UIUpdateResourceForm::Shown()) s.progress = form->Progress();
                s.unitsComplete = UnitsComplete();
                samples.push_back(s);
                if (onFrame) onFrame(s);
                int after = 0;
                for (auto it = samples.rbegin();
                     it != samples.rend() && it->procedure.find("LoadingScene") != std::string::npos; ++it)
                    ++after;
                if (after >= 3) loop.RequestQuit(0);
            });
    }

private:
    // Every research of the table has its entry under its unit.
    static bool UnitsComplete() {
        ::DataComponent* data = GameEntry::Data();
        auto* player = data ? data->GetData<Data::DataPlayer>() : nullptr;
        auto* level = data ? data->GetData<Data::DataLevel>() : nullptr;
        if (!player || !player->userData || !level) return false;
        auto research = level->GetAllResearchData();
        if (research.empty()) return false;
        for (const auto& r : research) {
            const auto* unit = player->userData->unitUpgradeDic.Find(r->UnitId());
            if (!unit || !unit->ContainsKey(r->Id())) return false;
        }
        return true;
    }
};

LaunchOptions Start(const std::string& name, bool agreed) {
    return HeadlessStart("preload-" + name, 2000, [agreed](plat::SettingStore& s) {
        if (agreed) s.SetBool("Agreement", true);
    });
}

bool InPreload(const Sample& s) {
    return s.procedure.find("ProcedurePreload") != std::string::npos;
}

// Frames of the preload whose bar is strictly between empty and full.
int FillingFrames(const std::vector<Sample>& samples) {
    int n = 0;
    for (const Sample& s : samples)
        if (InPreload(s) && s.progress > 0.0f && s.progress < 1.0f) ++n;
    return n;
}

}  // namespace

// A player who agreed before: no window, and the bar fills from 0 to 1 in 2.5 s of game time (150
// frames of 1/60 s) once everything has arrived, never going back.
TEST(Preload, WithTheAgreementGivenTheBarFillsOverTwoAndAHalfSecondsAfterTheLastAsset) {
    WatchingLauncher launcher(Start("agreed", true));
    EXPECT_EQ(launcher.Run(), 0);
    ASSERT_FALSE(launcher.samples.empty());
    float last = 0;
    bool sawWindow = false, sawLoadingScene = false;
    for (const Sample& s : launcher.samples) {
        sawWindow = sawWindow || s.agreement;
        sawLoadingScene = sawLoadingScene || s.procedure.find("LoadingScene") != std::string::npos;
        if (!InPreload(s)) continue;
        EXPECT_GE(s.progress, last) << "the bar never goes back";
        last = s.progress;
    }
    EXPECT_FALSE(sawWindow);
    EXPECT_TRUE(sawLoadingScene);
    EXPECT_NEAR(FillingFrames(launcher.samples), 149, 1);
    EXPECT_FLOAT_EQ(last, 1.0f);
    ForgetLaunchPaths();
}

// A first start: exactly one window however long the player waits; accepting destroys it in the next
// frame and only then does the bar start; the profile's unit entries come after the scene change began.
TEST(Preload, AFirstStartShowsOneAgreementWindowAndTheBarStartsAfterAccept) {
    WatchingLauncher launcher(Start("first", false));
    std::set<UIAgreementForm*> windows;
    int shownFrames = 0;
    bool accepted = false;
    int acceptFrame = -1, goneFrame = -1, frame = 0;
    launcher.onFrame = [&](const Sample& s) {
        if (s.agreement) {
            windows.insert(s.agreement);
            EXPECT_FLOAT_EQ(s.progress, 0.0f) << "no bar while the window waits";
            // Wait a good while, then accept as the button would.
            if (++shownFrames == 120 && !accepted) {
                accepted = true;
                acceptFrame = frame;
                s.agreement->OnClickAccept();
            }
        } else if (accepted && goneFrame < 0) {
            goneFrame = frame;
        }
        ++frame;
    };
    EXPECT_EQ(launcher.Run(), 0);
    EXPECT_EQ(windows.size(), 1u) << "one window for all the frames it waited";
    ASSERT_TRUE(accepted);
    EXPECT_EQ(goneFrame, acceptFrame + 1);
    EXPECT_NEAR(FillingFrames(launcher.samples), 149, 1);

    // Until the preload finishes the units are incomplete on a fresh profile; in the first frame of the
    // scene change they are complete.
    const Sample* firstAfter = nullptr;
    for (const Sample& s : launcher.samples) {
        if (InPreload(s)) {
            EXPECT_FALSE(s.unitsComplete);
        }
        if (!firstAfter && s.procedure.find("LoadingScene") != std::string::npos) firstAfter = &s;
    }
    ASSERT_NE(firstAfter, nullptr);
    EXPECT_TRUE(firstAfter->unitsComplete);
    ForgetLaunchPaths();
}
