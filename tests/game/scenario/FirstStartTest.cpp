#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int exitCode = -1;
    std::string log;
};

// Runs the real game headless on the staged content, as a player's machine would.
GameRun RunGame(const fs::path& userDir, const std::string& script, const fs::path& screenshots) {
    fs::path logFile = userDir.parent_path() / (userDir.filename().string() + "-" + fs::path(script).stem().string() + ".log");
    std::string command = std::string("'") + VARNEL_EXECUTABLE + "' --headless --seed 7 --log-level info --user-dir '" +
                          userDir.string() + "' --content '" + VARNEL_CONTENT_DIR + "' --autoplay '" +
                          VARNEL_SOURCE_DIR + "/tests/autoplay/" + script + "' --screenshot-dir '" +
                          screenshots.string() + "' --frames 20000 > '" + logFile.string() + "' 2>&1";
    GameRun run;
    int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    run.log = text.str();
    return run;
}

bool Has(const std::string& log, const std::string& text) { return log.find(text) != std::string::npos; }

}  // namespace

TEST(FirstStart, AgreementLoadingBarAndGameSceneThenNoAgreementTheSecondTime) {
    fs::path base = fs::path(VARNEL_BINARY_DIR) / "scenario";
    fs::path user = base / "first-start-user";
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "first-start";
    fs::remove_all(user);
    fs::create_directories(user);
    fs::create_directories(shots);

    GameRun first = RunGame(user, "first-start.txt", shots);
    ASSERT_EQ(first.exitCode, 0) << first.log.substr(first.log.size() > 6000 ? first.log.size() - 6000 : 0);
    for (const char* step : {"Package resource mode detected.", "Init resources complete.",
                             "Load config 'Assets/GameMain/Configs/DefaultConfig.txt' OK.",
                             "Load dictionary 'Assets/GameMain/Localization/English/Dictionaries/Default.json' OK.",
                             "Showing the terms agreement.", "Agreement accepted.",
                             "Load scene 'Assets/GameMain/Scenes/Game/Game.scene' OK."})
        EXPECT_TRUE(Has(first.log, step)) << step;
    EXPECT_TRUE(fs::exists(shots / "agreement.png"));
    EXPECT_TRUE(fs::exists(shots / "loading.png"));

    GameRun second = RunGame(user, "second-start.txt", shots);
    ASSERT_EQ(second.exitCode, 0) << second.log.substr(second.log.size() > 6000 ? second.log.size() - 6000 : 0);
    EXPECT_FALSE(Has(second.log, "Showing the terms agreement.")) << "the accepted agreement is remembered";
    EXPECT_TRUE(Has(second.log, "Load scene 'Assets/GameMain/Scenes/Game/Game.scene' OK."));
}
