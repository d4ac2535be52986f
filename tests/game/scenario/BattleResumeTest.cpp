// A battle stopped by a termination signal is stored as a quit stores it: the next start resumes it at its
// wave with the hero's health and the balls it had, and a normal stop of the resumed battle stores it again.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "game/scenario/GameRun.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

std::shared_ptr<Varnel::Data::UserData> Saved(const fs::path& user) {
    Varnel::Data::ProfileSaveFile save(user / "userData.sav");
    return save.Load();
}

// Runs the game on `script` until its log holds `marker`, then sends SIGTERM; answers the exit code
// (-1: killed or never got there) and the log.
GameRun RunUntilThenTerminate(const fs::path& user, const std::string& script, const std::string& marker) {
    const fs::path logFile = user.parent_path() / (user.filename().string() + "-sigterm.log");
    const std::string autoplay = std::string(VARNEL_SOURCE_DIR) + "/tests/autoplay/" + script;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        ::setenv("LC_ALL", "C", 1);
        ::setenv("LANG", "C", 1);
        const std::string userDir = user.string();
        ::execl(VARNEL_EXECUTABLE, VARNEL_EXECUTABLE, "--headless", "--log-level", "info", "--seed", "7",
                "--user-dir", userDir.c_str(), "--content", VARNEL_CONTENT_DIR, "--autoplay",
                autoplay.c_str(), "--frames", "2000000", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    GameRun run;
    if (pid < 0) return run;
    bool seen = false;
    for (int i = 0; i < 3000 && !seen; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        seen = ReadFileBytes(logFile).find(marker) != std::string::npos;
        int status = 0;
        if (!seen && ::waitpid(pid, &status, WNOHANG) == pid) {
            run.log = ReadFileBytes(logFile);
            return run;
        }
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = seen && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.log = ReadFileBytes(logFile);
    return run;
}

}  // namespace

TEST(BattleResume, ABattleStoppedByATerminationSignalResumesAtItsWaveWithItsHealthAndBalls) {
    // Run once the battle tab and its continue script exist.
    const fs::path source(VARNEL_SOURCE_DIR);
    if (!fs::exists(source / "Assets/GameMain/UI/UIForms/UIBattlePrepareForm.prefab") ||
        !fs::exists(source / "tests/autoplay/battle-continue.txt"))
        GTEST_SKIP() << "no battle tab yet";
    const fs::path user = fs::path(VARNEL_BINARY_DIR) / "scenario" / "battle-resume-user";
    const fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "battle-resume";
    fs::remove_all(user);
    fs::create_directories(user);
    fs::create_directories(shots);
    GameRun first = GameRun::Run(user, "first-start.txt", shots);
    ASSERT_EQ(first.exitCode, 0) << first.Tail();

    // Stopped once the first level is won and its balls are on their way to the cup.
    GameRun stopped = RunUntilThenTerminate(user, "battle-sigterm.txt", "DropBallsDic.Count");
    ASSERT_EQ(stopped.exitCode, 0) << stopped.Tail();
    EXPECT_TRUE(stopped.Has("Termination signal: stopping.")) << stopped.Tail();
    auto left = Saved(user);
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->isInBattle) << "a battle stopped by the signal can be resumed";
    EXPECT_EQ(left->quitBattleWave, 1);
    float health = 0;
    ASSERT_TRUE(left->heroContinueGameHealth.TryGetValue(left->currentUnitId, health));
    EXPECT_GT(health, 0.0f);
    const float balls = left->ballNum.f;

    // The next start offers it; continued, it plays on; a normal stop in the middle stores it again.
    GameRun resumed = GameRun::Run(user, "battle-continue.txt", shots);
    ASSERT_EQ(resumed.exitCode, 0) << resumed.Tail();
    EXPECT_TRUE(resumed.Has("SetContinueLevelInfo")) << resumed.Tail();
    auto again = Saved(user);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isInBattle);
    EXPECT_EQ(again->quitBattleWave, 1) << "resumed at the wave it was left in";
    float resumedHealth = 0;
    ASSERT_TRUE(again->heroContinueGameHealth.TryGetValue(again->currentUnitId, resumedHealth));
    EXPECT_LE(resumedHealth, health) << "the hero came back with the health it had, not afresh";
    EXPECT_GE(again->ballNum.f, balls) << "the balls of the left battle are kept";
}
