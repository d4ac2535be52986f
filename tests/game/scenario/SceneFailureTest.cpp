#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameProcess.h"
#include "platform/framework/setting/SettingStore.h"

namespace fs = std::filesystem;

// The game scene missing from the content: the start ends on the loading window with the error shown,
// and a headless run exits with the load-failure code instead of waiting for ever.
TEST(SceneFailure, AStartWithTheGameSceneDeletedShowsTheErrorAndExitsNonZeroHeadless) {
    fs::path base = fs::path(VARNEL_BINARY_DIR) / "scenario" / "scene-failure";
    fs::path content = base / "content";
    fs::path user = base / "user";
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "scene-failure";
    fs::remove_all(base);
    fs::remove_all(shots);
    fs::create_directories(user);
    fs::create_directories(shots);
    fs::copy(VARNEL_CONTENT_DIR, content, fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(content / "Assets/GameMain/Scenes/Game/Game.scene"));
    {
        plat::SettingStore settings(user / "settings.json");
        settings.SetBool("Agreement", true);
        ASSERT_TRUE(settings.Save());
    }
    GameProcess run =
        GameProcess::Run("--seed 7 --frames 3000 --user-dir '" + user.string() + "' --content '" +
                             content.string() + "' --screenshot-dir '" + shots.string() + "'",
                         base / "run.log");
    EXPECT_EQ(run.exitCode, 4) << run.log;
    EXPECT_NE(run.log.find("Load scene 'Assets/GameMain/Scenes/Game/Game.scene' failure"), std::string::npos)
        << run.log;
    EXPECT_TRUE(fs::exists(shots / "last.png")) << "the loading window with the error, for a look";
}
