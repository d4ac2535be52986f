#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/scenario/GameRun.h"

namespace fs = std::filesystem;

// A player starts chapter 1 from the battle tab by taps, pauses, comes back, leaves; the next start offers
// the left battle (given up), a fresh fight is quit in the middle, and the start after that resumes it.
// Screenshots under screenshots/battle for review.
TEST(BattleScript, FightPauseLeaveQuitAndContinueByTap) {
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "battle";
    fs::path user = GameRun::FreshUser("battle-user", shots, false);
    GameRun first = GameRun::Run(user, "first-start.txt", shots);
    ASSERT_EQ(first.exitCode, 0) << first.Tail();

    GameRun flow = GameRun::Run(user, "battle-flow.txt", shots);
    ASSERT_EQ(flow.exitCode, 0) << flow.Tail();
    auto profile = GameRun::SavedProfile(user);
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->isInBattle) << "a left battle can be resumed";
    EXPECT_EQ(profile->quitBattleWave, 1);
    EXPECT_EQ(profile->currentChapter, 1);
    EXPECT_FALSE(profile->isSpeedUp) << "toggled twice";

    GameRun quit = GameRun::Run(user, "battle-quit.txt", shots);
    ASSERT_EQ(quit.exitCode, 0) << quit.Tail();
    profile = GameRun::SavedProfile(user);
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

namespace {

// The unfinished battle of the save resumed with the hero at 1 health (the revive not yet used).
::testing::AssertionResult WeakenTheResumedHero(const fs::path& user, int skipAdTickets) {
    return GameRun::EditSave(user, [skipAdTickets](Varnel::Data::UserData& profile) {
        profile.isInBattle = true;
        profile.isPlayerRevive = false;
        profile.heroContinueGameHealth.Set(profile.currentUnitId, 1);
        profile.ticketSkipAd = skipAdTickets;
    });
}

}  // namespace

// Chapter 1 by taps from a fresh profile: the fight, the first board, a re-rolled card pick paid with balls,
// the pause screen; quit in the middle, resumed weak: the hero falls, the revive is declined and the result
// pays its rewards; resumed weak again: the revive is taken. Screenshots under screenshots/battle.
TEST(BattleScript, ChapterOneCardsLossReviveAndResultByTap) {
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "battle";
    fs::path user = GameRun::FreshUser("battle-chapter-user", shots, false);
    GameRun first = GameRun::Run(user, "first-start.txt", shots);
    ASSERT_EQ(first.exitCode, 0) << first.Tail();
    ASSERT_TRUE(GameRun::EditSave(user, [](Varnel::Data::UserData& profile) {
        profile.ticketSkipAd = 1;  // pays the re-roll
    }));
    GameRun chapter = GameRun::Run(user, "battle-chapter.txt", shots);
    ASSERT_EQ(chapter.exitCode, 0) << chapter.Tail();
    auto profile = GameRun::SavedProfile(user);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->ticketSkipAd, 0) << "the re-roll spent the ticket";
    EXPECT_GE(profile->cardLevelDic.Count(), 1u) << "a card bought";

    ASSERT_TRUE(WeakenTheResumedHero(user, 0));
    profile = GameRun::SavedProfile(user);
    ASSERT_TRUE(profile);
    const auto coinsBefore = static_cast<std::int64_t>(profile->coinNum);
    GameRun loss = GameRun::Run(user, "battle-loss.txt", shots);
    ASSERT_EQ(loss.exitCode, 0) << loss.Tail();
    profile = GameRun::SavedProfile(user);
    ASSERT_TRUE(profile);
    EXPECT_GT(static_cast<std::int64_t>(profile->coinNum), coinsBefore) << "the result paid its coins";
    EXPECT_FALSE(profile->isInBattle) << "a lost battle is not offered for continuing";

    // The same battle resumed weak once more, this time taking the revive; the upgrade unlock the first loss
    // brought has been seen.
    ASSERT_TRUE(WeakenTheResumedHero(user, 1));
    ASSERT_TRUE(GameRun::EditSave(user, [](Varnel::Data::UserData& seen) {
        seen.functionUnlockDic.Set(Varnel::Data::FunctionUnlockType::Upgrade, {true, true});
    }));
    GameRun revive = GameRun::Run(user, "battle-revive.txt", shots);
    ASSERT_EQ(revive.exitCode, 0) << revive.Tail();
    profile = GameRun::SavedProfile(user);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->ticketSkipAd, 0) << "the revive spent the ticket";

    for (const char* shot :
         {"chapter-board", "chapter-pick", "chapter-pick-rerolled", "chapter-fight-on", "chapter-pause-card",
          "revive-offer", "result-loss", "result-collected", "revive-offer-again", "revived"})
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
}
