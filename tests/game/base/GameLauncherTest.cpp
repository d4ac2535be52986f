/*
 * Runs the launcher scene headless for a set number of frames, once as it stands and once with a
 * data name that no type answers to. Each test takes its options from one helper, starts a
 * launcher subclass that overrides protected hooks, and judges the run by its result or exception
 * and by the log. The log capture is made before the launcher so that it hears the whole start.
 * The folders held by Paths belong to the process, so both tests reset them after their checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Base/GameLauncher.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Paths.h"
#include "platform/engine/GameObject.h"

namespace fs = std::filesystem;

namespace {

Varnel::LaunchOptions Headless(const std::string& name, int frames) {
    Varnel::LaunchOptions o;
    o.headless = true;
    o.frames = frames;
    o.seed = 7;
    o.logLevel = "warning";
    // The test's name and the process id keep runs side by side apart: "ok" in process 4242 gives
    // varnel-launch-ok-4242 in the temporary folder.
    o.userDir =
        (fs::temp_directory_path() / ("varnel-launch-" + name + "-" + std::to_string(::getpid()))).string();
    o.contentDir = VARNEL_CONTENT_DIR;
    // Removed and not made again, so that the first test can tell that the launcher creates it.
    fs::remove_all(o.userDir);
    return o;
}

// Remembers what the entry object held while the game ran. It runs the launcher scene alone, without the
// start-up procedures (whose road is the scenario tests' business).
class WatchingLauncher : public Varnel::GameLauncher {
public:
    using GameLauncher::GameLauncher;
    int frames = 0;
    bool sawEntry = false;
    // Stays -1 when no frame finds a data component, so the check for more than 0 fails for a
    // missing component as well as for an empty one.
    int dataCount = -1;

protected:
    void StartProcedures() override {}
    void OnLoopReady(plat::MainLoop& loop) override {
        // The entry object must be read while the loop runs, since its pointers are null again
        // after Run returns.
        loop.AddPhaseHandler(plat::FramePhase::LateUpdate, "watch", [this](const plat::FrameTime&) {
            ++frames;
            sawEntry = sawEntry || Varnel::GameEntry::Event() != nullptr;
            if (Varnel::GameEntry::Data()) dataCount = Varnel::GameEntry::Data()->DataCount();
        });
    }
};

TEST(GameLauncher, RunsHeadlessOnTheStagedContentAndStopsCleanly) {
    plat::LogCapture log;
    auto options = Headless("ok", 30);
    WatchingLauncher launcher(options);
    EXPECT_EQ(launcher.Run(), 0);
    EXPECT_EQ(launcher.frames, 30);
    EXPECT_TRUE(launcher.sawEntry);
    EXPECT_GT(launcher.dataCount, 0) << "the data modules of the launcher scene were registered";
    EXPECT_TRUE(log.Contains(plat::LogLevel::Info, "Game entry started"));
    EXPECT_TRUE(log.Contains(plat::LogLevel::Info, "Data component started"));
    EXPECT_TRUE(fs::is_directory(options.userDir)) << "the user data folder is made when missing";
    EXPECT_EQ(Varnel::GameEntry::Event(), nullptr) << "nothing points at freed modules afterwards";
    plat::Paths::SetUserDataDir({});
    plat::Paths::SetContentRoot({});
}

// The same launcher scene with one wrong name in the data list.
class BadDataListLauncher : public Varnel::GameLauncher {
public:
    using GameLauncher::GameLauncher;

protected:
    plat::GameObject* BuildLauncherScene() override {
        plat::GameObject* entry = GameLauncher::BuildLauncherScene();
        entry->GetComponent<::DataComponent>()->dataItems.push_back(DataItem{true, "Varnel.Data.DataTypo"});
        return entry;
    }
};

TEST(GameLauncher, AnUnknownDataTypeFailsTheStartNamingIt) {
    plat::LogCapture log;
    BadDataListLauncher launcher(Headless("bad", 10));
    try {
        launcher.Run();
        FAIL() << "the start must fail";
    } catch (const plat::FrameworkException& e) {
        EXPECT_NE(std::string(e.what()).find("Varnel.Data.DataTypo"), std::string::npos);
    }
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "Can not find data type 'Varnel.Data.DataTypo'."));
    plat::Paths::SetUserDataDir({});
    plat::Paths::SetContentRoot({});
}

}  // namespace
