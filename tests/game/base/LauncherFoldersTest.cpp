// A start whose folders can not serve: it stops at once with one clear error naming the folder, and puts
// nothing anywhere else.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "GameMain/Scripts/Base/GameLauncher.h"
#include "platform/core/FolderLock.h"
#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// The launcher scene alone, without the start-up procedures.
class BareLauncher : public Varnel::GameLauncher {
public:
    using GameLauncher::GameLauncher;

protected:
    void StartProcedures() override {}
};

Varnel::LaunchOptions Options(const fs::path& userDir) {
    Varnel::LaunchOptions o;
    o.headless = true;
    o.frames = 3;
    o.seed = 7;
    o.logLevel = "warning";
    o.userDir = userDir.string();
    o.contentDir = VARNEL_CONTENT_DIR;
    return o;
}

// The message the start stopped with; empty when it did not stop.
std::string StartFailure(const Varnel::LaunchOptions& options) {
    std::string what;
    try {
        BareLauncher launcher(options);
        launcher.Run();
    } catch (const plat::FrameworkException& e) {
        what = e.what();
    }
    plat::Paths::SetUserDataDir({});
    plat::Paths::SetContentRoot({});
    return what;
}

TEST(LauncherFolders, AnUnusableUserFolderStopsTheStartNamingIt) {
    TempFolder dir("varnel-folders");
    WriteFileBytes(dir.Path() / "a-file", "not a folder");
    fs::path cwd = fs::current_path();
    fs::current_path(dir.Path());  // where a relative "userData.sav" would have gone
    for (fs::path user : {dir.Path() / "a-file", dir.Path() / "a-file" / "below"}) {
        SCOPED_TRACE(user.string());
        std::string what = StartFailure(Options(user));
        EXPECT_NE(what.find("The user data folder '" + user.string() + "' can not be used"),
                  std::string::npos)
            << what;
    }
    fs::current_path(cwd);
    EXPECT_FALSE(fs::exists(dir.Path() / "userData.sav"));
    EXPECT_FALSE(fs::exists(dir.Path() / "settings.json"));
    EXPECT_FALSE(fs::exists(dir.Path() / "Resources"));
}

TEST(LauncherFolders, AUserFolderHeldByAnotherGameStopsTheStart) {
    TempFolder dir("varnel-folders");
    plat::FolderLock other;
    std::string error;
    bool inUse = false;
    ASSERT_TRUE(other.Acquire(dir.Path(), error, inUse)) << error;
    std::string what = StartFailure(Options(dir.Path()));
    EXPECT_NE(what.find("'" + dir.Path().string() + "': it is in use by another running game"),
              std::string::npos)
        << what;
    EXPECT_FALSE(fs::exists(dir.Path() / "settings.json"));

    // Once the other game is gone the folder serves again, and the lock goes with the run.
    other.Release();
    EXPECT_EQ(StartFailure(Options(dir.Path())), "");
    ASSERT_TRUE(other.Acquire(dir.Path(), error, inUse)) << error;
}

TEST(LauncherFolders, AMissingContentFolderIsTheFirstThingSaid) {
    TempFolder dir("varnel-folders");
    auto options = Options(dir.Path() / "user");
    options.contentDir = (dir.Path() / "no-content").string();
    plat::LogCapture log;
    std::string what = StartFailure(options);
    EXPECT_EQ(what, "The content folder '" + options.contentDir + "' is missing.");
    for (const auto& line : log.Lines())
        EXPECT_LT(line.level, plat::LogLevel::Error) << "said before the missing folder: " << line.message;
}

}  // namespace
