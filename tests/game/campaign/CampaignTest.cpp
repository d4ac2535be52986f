// battle-sim's campaign player on the real game and the staged content: a fresh profile played the way the
// game leads a player, through its screens, to the end of chapter 3. What it shows is what a new player
// meets in the first hour: chapter 1 within three battles, each chapter taking more battles than the one
// before, no long run of battles without progress, and the profile saved as the game saves it.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "tools/battle-sim/CampaignPlayer.h"

using namespace Varnel;

TEST(Campaign, AFreshProfileClearsTheFirstThreeChapters) {
    CampaignOptions options;
    options.seed = 1;
    options.untilChapter = 3;
    options.contentDir = VARNEL_CONTENT_DIR;
    options.userDir = (std::filesystem::path(VARNEL_BINARY_DIR) / "scenario" / "campaign").string();
    options.logLevel = "warning";
    options.onBattle = [](int number, const CampaignBattle& battle) {
        CampaignPlayer::PrintBattle(stdout, number, battle);
    };
    std::vector<CampaignChapter> chapters;
    {
        CampaignPlayer player(options);
        ASSERT_EQ(player.Play(), 0) << player.failure();
        player.Print(stdout);
        chapters = player.chapters();
        EXPECT_GT(player.adsWatched(), 0) << "the game offers videos and the campaign watches them";
    }
    ASSERT_EQ(chapters.size(), 3u);
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        const CampaignChapter& c = chapters[i];
        EXPECT_EQ(c.chapter, static_cast<int>(i) + 1);
        EXPECT_TRUE(c.cleared) << c.chapter;
        EXPECT_EQ(c.won, 1) << "a chapter is played until its first clear";
        EXPECT_EQ(c.battles, c.won + c.lost);
        EXPECT_LT(c.longestWithoutProgress, 15) << "a wall in chapter " << c.chapter;
        if (i == 0) continue;
        EXPECT_GT(c.battles, chapters[i - 1].battles) << "chapter " << c.chapter;
        EXPECT_GT(c.hours, chapters[i - 1].hours);
    }
    EXPECT_LE(chapters[0].battles, 3);

    // The profile the game saved: chapter 4 open, the rewards spent where they were unlocked.
    Data::ProfileSaveFile save(std::filesystem::path(options.userDir) / "userData.sav");
    std::shared_ptr<Data::UserData> profile = save.Load();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->maxChapter, 4);
    const auto* upgrade = profile->functionUnlockDic.Find(Data::FunctionUnlockType::Upgrade);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(std::get<0>(*upgrade)) << "the first loss unlocks the upgrades";
    EXPECT_GT(profile->maxUnlockUpgradeId, 0) << "and the coins go into them";
}
