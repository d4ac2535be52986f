// Files of the content folder a hostile or unlucky user could swap: the start reads each with a bound,
// refuses what is not a regular file of a sane size, and plays on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameRun.h"
#include "support/HostileFiles.h"

namespace fs = std::filesystem;

// The build information and the SDK's configuration as FIFOs would block the start for ever (and as links
// to an endless device fill the memory): the start says why it passes them over and reaches the game.
TEST(HostileContent, AFifoForTheBuildInformationOrTheSdkConfigurationDoesNotHoldTheStart) {
    const fs::path base = fs::path(VARNEL_BINARY_DIR) / "scenario" / "hostile-content";
    const fs::path content = base / "content", shots = base / "shots";
    fs::remove_all(base);
    fs::create_directories(base);
    fs::copy(VARNEL_CONTENT_DIR, content, fs::copy_options::recursive);
    const fs::path buildInfo = content / "Assets/GameMain/BuiltinData/BuildInfo.json";
    const fs::path sdkConfig = content / "Assets/StreamingAssets/KestrunSDKConfig.txt";
    MakeFifo(buildInfo);
    MakeFifo(sdkConfig);
    const fs::path user = GameRun::FreshUser("hostile-content-user", shots, true);

    GameRun run;
    const bool freed =
        RunFreeingFifos([&] { run = GameRun::Run(user, "second-start.txt", shots, "", content); },
                        {buildInfo, sdkConfig}, 30);
    EXPECT_FALSE(freed) << "the start waited for a writer";
    EXPECT_EQ(run.exitCode, 0) << run.Tail();
    EXPECT_TRUE(
        run.Has("Built-in text asset 'Assets/GameMain/BuiltinData/BuildInfo.json' can not be read: not a "
                "regular file"))
        << run.Tail();
    EXPECT_TRUE(run.Has("KestrunSDKConfig.txt is passed over: not a regular file")) << run.Tail();
    EXPECT_TRUE(run.Has("Load scene 'Assets/GameMain/Scenes/Game/Game.scene' OK.")) << run.Tail();
    fs::remove_all(base);
}
