/*
 * Plays the game by script against a user folder on disk and judges each run by its exit code, its
 * log, the screenshots it leaves and the files it saves. The long test is a chain of three runs on
 * one folder: each run starts from what the one before it saved, and the test edits the settings
 * and the profile before the last run. Its order therefore matters, and a failed run stops the
 * test through ASSERT. The frame counter test instead gives each of its two runs a user folder of
 * its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameMain/Scripts/Data/Player/ProfileSaveFile.h"
#include "game/scenario/GameRun.h"
#include "platform/framework/setting/SettingStore.h"

namespace fs = std::filesystem;
using Varnel::Data::FunctionUnlockType;

// A player from a fresh profile: the main screen, the settings (language and volumes kept after a
// restart), then the same profile with experience and unlocked functions: the level bar, the
// new-function popup, tab switches and coins flying in (developer tools). Screenshots under
// screenshots/main-screen for review.
TEST(MainScreen, FreshProfileSettingsRestartThenUnlocksLevelBarAndFlyingCoins) {
    fs::path user = fs::path(VARNEL_BINARY_DIR) / "scenario" / "main-screen-user";
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "main-screen";
    // The user folder is wiped first, so that no settings or profile from an earlier execution
    // reach the run that has to be a first start.
    fs::remove_all(user);
    fs::create_directories(user);
    fs::create_directories(shots);

    GameRun fresh = GameRun::Run(user, "main-screen-fresh.txt", shots);
    ASSERT_EQ(fresh.exitCode, 0) << fresh.Tail();
    EXPECT_FALSE(fresh.Has("uiMainParam is nil"));
    EXPECT_FALSE(fresh.Has("is missing")) << "every child the main screen looks up is in its template";
    for (const char* shot :
         {"main-fresh", "settings-english", "settings-next-language", "settings-volumes", "main-relabelled"})
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;

    // These outlive the block below: the restarted game is compared with the values the first run
    // saved, not with fixed numbers.
    float music = 1, sound = 1;
    int language = 0;
    {
        // The fallback of 1 makes a missing volume fail the checks below: 1 is neither under 0.5
        // for the music nor under 1.0 for the sound.
        plat::SettingStore settings(user / "settings.json");
        music = settings.GetFloat("Setting.MusicVolume", 1);
        sound = settings.GetFloat("Setting.SFXVolume", 1);
        language = settings.GetInt("Setting.Language", 0);
    }
    EXPECT_LT(music, 0.5f) << "the music slider was dragged down";
    // The two bounds together ask for a slider that left its full position but stayed in the upper
    // half.
    EXPECT_GT(sound, 0.5f);
    EXPECT_LT(sound, 1.0f);
    EXPECT_NE(language, 10) << "the language moved on from English";
    {
        Varnel::Data::ProfileSaveFile save(user / "userData.sav");
        auto profile = save.Load();
        ASSERT_TRUE(profile);
        // The volumes are kept in two places, the settings file and the profile; both must hold
        // the same value after the run.
        EXPECT_FLOAT_EQ(profile->musicVolume, music) << "the profile holds the last value the slider had";
        EXPECT_FLOAT_EQ(profile->soundVolume, sound);
        EXPECT_EQ(profile->functionUnlockDic.Count(), 5u) << "the fresh profile's unlock map was seeded";
        EXPECT_EQ(profile->totalPlayNum, 1);
    }

    GameRun again = GameRun::Run(user, "main-screen-restart.txt", shots);
    ASSERT_EQ(again.exitCode, 0) << again.Tail();
    EXPECT_TRUE(fs::exists(shots / "settings-after-restart.png"));
    {
        plat::SettingStore settings(user / "settings.json");
        // The fallback of 1 cannot pass for a kept value here, since the music volume was already
        // checked to be below 0.5.
        EXPECT_FLOAT_EQ(settings.GetFloat("Setting.MusicVolume", 1), music) << "kept after the restart";
        EXPECT_EQ(settings.GetInt("Setting.Language", 0), language);
    }

    // Back to English for the screenshots, experience for several levels, three functions unlocked
    // and not yet shown.
    {
        plat::SettingStore settings(user / "settings.json");
        settings.SetInt("Setting.Language", 10);
        // Both files have to be written before the next run starts, because the game is given
        // these edits only through the user folder.
        ASSERT_TRUE(settings.Save());
        Varnel::Data::ProfileSaveFile save(user / "userData.sav");
        auto profile = save.Load();
        ASSERT_TRUE(profile);
        profile->exp = 500;
        // The pair is unlocked, then shown. {true, false} leaves a popup still due, while the
        // shop's {true, true} counts as shown already; so upgrade, gear and hero are the three
        // whose second value must have turned true after the run.
        profile->functionUnlockDic.Set(FunctionUnlockType::Upgrade, {true, false});
        profile->functionUnlockDic.Set(FunctionUnlockType::Shop, {true, true});
        profile->functionUnlockDic.Set(FunctionUnlockType::Gear, {true, false});
        profile->functionUnlockDic.Set(FunctionUnlockType::Hero, {true, false});
        ASSERT_TRUE(save.Save(*profile));
    }
    GameRun unlocked = GameRun::Run(user, "main-screen-unlocked.txt", shots, "--dev-tools");
    ASSERT_EQ(unlocked.exitCode, 0) << unlocked.Tail();
    EXPECT_TRUE(unlocked.Has("Unlock gear"));
    for (const char* shot : {"unlocked-popup", "unlocked-level-bar", "tab-upgrade", "tab-heroes",
                             "coins-flying", "coins-arrived"})
        EXPECT_TRUE(fs::exists(shots / (std::string(shot) + ".png"))) << shot;
    {
        Varnel::Data::ProfileSaveFile save(user / "userData.sav");
        auto profile = save.Load();
        ASSERT_TRUE(profile);
        // The test wrote only experience, never a level, so a level above 2 must come from the
        // game turning the 500 points into levels and saving the result.
        EXPECT_GT(profile->playerLevel, 2) << "the level rose on the main screen and was saved at leaving";
        for (auto type : {FunctionUnlockType::Upgrade, FunctionUnlockType::Gear, FunctionUnlockType::Hero}) {
            auto [isUnlocked, shown] = profile->functionUnlockDic.At(type);
            EXPECT_TRUE(isUnlocked && shown) << "each popup is asked for once: " << static_cast<int>(type);
        }
        // The exact amount matters: a second grant of the same size would bring 20000 and fail.
        EXPECT_EQ(static_cast<std::int64_t>(profile->coinNum), 10000) << "the GM coins, once";
    }
}

// With --dev-tools a frame counter stands above the main screen and the battle (screenshots
// dev-frame-counter-*.png); without it there is none.
TEST(MainScreen, TheDeveloperFrameCounterShowsOnlyWithDevTools) {
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots";
    fs::path user = GameRun::FreshUser("frame-counter-user", shots, true);
    // The same script runs twice and only the flag differs, so the different exit codes come down
    // to the frame counter.
    GameRun withTools = GameRun::Run(user, "dev-frame-counter.txt", shots, "--dev-tools");
    EXPECT_EQ(withTools.exitCode, 0) << withTools.Tail();
    GameRun without = GameRun::Run(GameRun::FreshUser("frame-counter-off-user", shots, true),
                                   "dev-frame-counter.txt", shots);
    // The check asks for exactly 3, not just any failure, so that a run that ends for another
    // reason with another code does not pass as a missing counter.
    EXPECT_EQ(without.exitCode, 3) << "the counter's object is there without --dev-tools: " << without.Tail();
}
