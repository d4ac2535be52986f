#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "game/scenario/GameRun.h"

namespace fs = std::filesystem;

namespace {

std::shared_ptr<Varnel::Data::UserData> Saved(const fs::path& user) {
    Varnel::Data::ProfileSaveFile save(user / "userData.sav");
    return save.Load();
}

}  // namespace

// A player starts chapter 1 from the battle tab by taps, pauses, comes back, leaves; the next start offers
// the left battle (given up), a fresh fight is quit in the middle, and the start after that resumes it.
// Screenshots under screenshots/battle for review.
TEST(BattleScript, FightPauseLeaveQuitAndContinueByTap) {
    fs::path user = fs::path(VARNEL_BINARY_DIR) / "scenario" / "battle-user";
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "battle";
    fs::remove_all(user);
    fs::create_directories(user);
    fs::create_directories(shots);
    GameRun first = GameRun::Run(user, "first-start.txt", shots);
    ASSERT_EQ(first.exitCode, 0) << first.Tail();

    GameRun flow = GameRun::Run(user, "battle-flow.txt", shots);
    ASSERT_EQ(flow.exitCode, 0) << flow.Tail();
    auto profile = Saved(user);
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->isInBattle) << "a left battle can be resumed";
    EXPECT_EQ(profile->quitBattleWave, 1);
    EXPECT_EQ(profile->currentChapter, 1);
    EXPECT_FALSE(profile->isSpeedUp) << "toggled twice";

    GameRun quit = GameRun::Run(user, "battle-quit.txt", shots);
    ASSERT_EQ(quit.exitCode, 0) << quit.Tail();
    profile = Saved(user);
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->isInBattle) << "quitting in the middle keeps the battle";

    GameRun resume = GameRun::Run(user, "battle-continue.txt", shots);
    ASSERT_EQ(resume.exitCode, 0) << resume.Tail();
    EXPECT_NE(resume.log.find("SetContinueLevelInfo"), std::string::npos) << resume.Tail();

    for (const char* shot :
         {"battle-tab", "battle-loading", "battle-display", "battle-display-x2", "battle-pause",
          "battle-resumed", "battle-leave", "battle-left", "continue-after-leave", "battle-before-quit",
          "continue-screen", "battle-continued"})
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
}
