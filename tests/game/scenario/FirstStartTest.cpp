/*
 * Starts the real game on fresh or prepared user folders and checks what the start-up shows, loads
 * and stores around the terms agreement and the language. Each test prepares a folder, plays an
 * autoplay script through RunGame, then reads the exit code, the log, the screenshots and the
 * files left behind. The user folder is the only state carried from one run to the next, so the
 * run that accepts the terms must come before the one that expects them to be remembered. Stored
 * languages are written with SettingStore before the game starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/scenario/GameRun.h"
#include "platform/framework/setting/SettingStore.h"

namespace fs = std::filesystem;

namespace {

// The log is kept beside the user folder under the names of folder and script, so two scripts on
// one folder keep both logs: first-start-user-first-start.log and
// first-start-user-second-start.log.
GameRun RunGame(const fs::path& userDir, const std::string& script, const fs::path& screenshots) {
    return GameRun::Run(userDir, script, screenshots);
}

// Finds the text anywhere in the log; the order of the messages is not checked.
bool Has(const std::string& log, const std::string& text) {
    return log.find(text) != std::string::npos;
}

}  // namespace

TEST(FirstStart, AgreementLoadingBarAndGameSceneThenNoAgreementTheSecondTime) {
    fs::path base = fs::path(VARNEL_BINARY_DIR) / "scenario";
    fs::path user = base / "first-start-user";
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "first-start";
    // The folder outlives the test in the build tree: an agreement accepted in an earlier test run
    // would keep the terms from showing.
    fs::remove_all(user);
    fs::create_directories(user);
    fs::create_directories(shots);

    GameRun first = RunGame(user, "first-start.txt", shots);
    // Prints the last 6000 bytes. The size is compared first because the unsigned subtraction
    // would wrap for a shorter log, and substr throws when it starts past the end.
    ASSERT_EQ(first.exitCode, 0) << first.log.substr(first.log.size() > 6000 ? first.log.size() - 6000 : 0);
    for (const char* step :
         {"Package resource mode detected.", "Init resources complete.", "current language is 'English'",
          "Load config 'Assets/GameMain/Configs/DefaultConfig.txt' OK.",
          "Load dictionary 'Assets/GameMain/Localization/English/Dictionaries/Default.json' OK.",
          "Showing the terms agreement.", "Agreement accepted.",
          "Load scene 'Assets/GameMain/Scenes/Game/Game.scene' OK."})
        EXPECT_TRUE(Has(first.log, step)) << step;
    EXPECT_TRUE(fs::exists(shots / "agreement.png"));
    EXPECT_TRUE(fs::exists(shots / "loading.png"));

    // The same folder, not cleared: the agreement stored by the first run is what this one is
    // about.
    GameRun second = RunGame(user, "second-start.txt", shots);
    ASSERT_EQ(second.exitCode, 0) << second.log.substr(second.log.size() > 6000 ? second.log.size() - 6000
                                                                                : 0);
    EXPECT_FALSE(Has(second.log, "Showing the terms agreement.")) << "the accepted agreement is remembered";
    EXPECT_TRUE(Has(second.log, "Load scene 'Assets/GameMain/Scenes/Game/Game.scene' OK."));
}

// Declining the terms quits and stores nothing: a fresh folder gets no settings (no language, no SDK
// attribution) and no profile; a folder whose settings hold a language keeps the file as it was.
TEST(FirstStart, DecliningTheTermsStoresNothing) {
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "first-start-decline";
    fs::create_directories(shots);
    // With false, FreshUser writes no settings, so a settings.json found after the run could only
    // come from the game.
    fs::path fresh = GameRun::FreshUser("decline-fresh", shots, false);
    GameRun first = RunGame(fresh, "agreement-decline.txt", shots);
    ASSERT_EQ(first.exitCode, 0) << first.Tail();
    EXPECT_TRUE(Has(first.log, "Agreement declined; quitting."));
    EXPECT_FALSE(fs::exists(fresh / "settings.json")) << "no settings stored";
    EXPECT_FALSE(fs::exists(fresh / "userData.sav")) << "no profile stored";

    fs::path earlier = GameRun::FreshUser("decline-earlier", shots, false);
    {
        // The store lives only in this block, so it is gone before the game opens the same file.
        // No agreement is set, so the terms are still asked.
        plat::SettingStore settings(earlier / "settings.json");
        settings.SetInt("Setting.Language", 14);
        ASSERT_TRUE(settings.Save());
    }
    // Reads the raw bytes, so that a file rewritten with the same values but another layout would
    // count as changed.
    auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = read(earlier / "settings.json");
    GameRun second = RunGame(earlier, "agreement-decline.txt", shots);
    ASSERT_EQ(second.exitCode, 0) << second.Tail();
    // Shows that the stored number 14 was read and used; an ignored file would also stay
    // unchanged.
    EXPECT_TRUE(Has(second.log, "current language is 'French'"));
    EXPECT_EQ(read(earlier / "settings.json"), before) << "the stored settings are left as they were";
}

// The start-up windows in the player's language: the stored language picks the texts and the fonts.
TEST(FirstStart, TheAgreementShowsInTheStoredLanguage) {
    // The number is what the settings store; the name must match the one in the log and in the
    // dictionary's path, and it keeps the folders of the languages apart.
    struct Case {
        int language;
        const char* name;
    } cases[] = {{1, "Arabic"}, {42, "Hindi"}, {40, "ChineseSimplified"}};
    for (const Case& c : cases) {
        fs::path user = fs::path(VARNEL_BINARY_DIR) / "scenario" / (std::string("language-") + c.name);
        fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / (std::string("first-start-") + c.name);
        fs::remove_all(user);
        fs::create_directories(user);
        fs::create_directories(shots);
        {
            plat::SettingStore settings(user / "settings.json");
            settings.SetInt("Setting.Language", c.language);
            ASSERT_TRUE(settings.Save());
        }
        GameRun run = RunGame(user, "first-start.txt", shots);
        // An expectation, not an assert, so that one failing language does not keep the next from
        // being tried.
        EXPECT_EQ(run.exitCode, 0) << c.name << "\n"
                                   << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
        EXPECT_TRUE(Has(run.log, std::string("current language is '") + c.name + "'")) << c.name;
        // The language could be named in the log while another one's texts are loaded; this ties
        // the dictionary to the same language.
        EXPECT_TRUE(Has(run.log, std::string("Localization/") + c.name + "/Dictionaries/Default.json' OK."))
            << c.name;
        EXPECT_TRUE(fs::exists(shots / "agreement.png")) << c.name;
    }
}
