#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameMain/Scripts/Data/Player/UserData.h"
#include "GameRun.h"

namespace fs = std::filesystem;
using Varnel::Data::BluePrintType;
using Varnel::Data::Equipment;
using Varnel::Data::EquipQuality;
using Varnel::Data::FunctionUnlockType;

namespace {

struct TourLanguage {
    const char* name;
    int id;  // "Setting.Language"; 0 for the system's (English on the test machines)
};

class ScreenTour : public ::testing::TestWithParam<TourLanguage> {};

}  // namespace

// The whole game as a player meets it, by taps from a fresh profile, one screenshot per screen under
// screenshots/tour (English), tour-French and tour-Arabic for whoever changes how the game looks to check by
// eye: the terms, the first fight with its finger, display, board, card pick, pause, leave and result; the
// left battle resumed weak for the continue screen, the revive offer and a lost result; then, with every tab
// unlocked, the main screen, the settings in two languages and each tab with its screens. On every screen
// each text fits its box, no text runs over a button and no button lies off the screen (check-layout).
TEST_P(ScreenTour, EveryScreenByTapsFromAFreshProfile) {
    const TourLanguage language = GetParam();
    const std::string suffix = language.id ? std::string("-") + language.name : "";
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / ("tour" + suffix);
    fs::remove_all(shots);
    fs::path user = GameRun::FreshUser("tour-user" + suffix, shots, false);
    if (language.id) {
        plat::SettingStore settings(user / "settings.json");
        settings.SetInt("Setting.Language", language.id);
        ASSERT_TRUE(settings.Save());
    }
    GameRun battle = GameRun::Run(user, "tour-battle.txt", shots);
    ASSERT_EQ(battle.exitCode, 0) << battle.Tail();

    bool leftBattleKept = false;
    ASSERT_TRUE(GameRun::EditSave(user, [&](Varnel::Data::UserData& profile) {
        leftBattleKept = profile.isInBattle;
        profile.isPlayerRevive = false;
        profile.heroContinueGameHealth.Set(profile.currentUnitId, 1);
        profile.ticketSkipAd = 0;
    }));
    ASSERT_TRUE(leftBattleKept) << "the left battle is offered again";
    GameRun revive = GameRun::Run(user, "tour-revive.txt", shots);
    ASSERT_EQ(revive.exitCode, 0) << revive.Tail();

    ASSERT_TRUE(GameRun::EditSave(user, [](Varnel::Data::UserData& profile) {
        for (auto f : {FunctionUnlockType::Shop, FunctionUnlockType::Gear, FunctionUnlockType::Hero,
                       FunctionUnlockType::Upgrade})
            profile.functionUnlockDic.Set(f, {true, true});
        profile.coinNum = Varnel::BIorF(static_cast<std::int64_t>(5000));
        profile.gem = 300;
        profile.heroTokenNum = 800;
        for (auto t : {BluePrintType::Weapon, BluePrintType::Ring, BluePrintType::Gloves,
                       BluePrintType::Helmet, BluePrintType::Armor, BluePrintType::Shoes})
            profile.bluePrintDic.Set(t, 10.0f);
        // The Warrior set to wear and level, three swords of one kind to merge.
        profile.equipmentList.clear();
        for (int id = 101; id <= 106; ++id)
            profile.equipmentList.push_back(
                std::make_shared<Equipment>(id, 1, 1, EquipQuality::White, false));
        for (int i = 0; i < 3; ++i)
            profile.equipmentList.push_back(
                std::make_shared<Equipment>(301, 1, 3, EquipQuality::White, false));
    }));
    GameRun tabs = GameRun::Run(user, "tour-tabs.txt", shots);
    ASSERT_EQ(tabs.exitCode, 0) << tabs.Tail();

    // A normal path logs no error (the free claim of the shop included, and no layout fault), and the lines
    // every shot and hit would write are debug lines.
    for (const GameRun* run : {&battle, &revive, &tabs}) {
        EXPECT_TRUE(run->Has("check-layout")) << "the layout is checked";
        EXPECT_EQ(run->Errors(), "") << language.name;
        for (const char* line : {"targetPos:", "OnEnemyHealthChange:", ": equal\n", ": not equal\n"})
            EXPECT_FALSE(run->Has(line)) << line;
    }

    int count = 0;
    for (const auto& entry : fs::directory_iterator(shots))
        count += entry.path().filename().string().rfind("tour-", 0) == 0;
    EXPECT_EQ(count, 40) << "one screenshot per stop of the three scripts";
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTour,
                         ::testing::Values(TourLanguage{"English", 0}, TourLanguage{"French", 14},
                                           TourLanguage{"Arabic", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A battle in three chapters of different places, one folder per chapter under screenshots/tour-chapters,
// for whoever changes a chapter's scene to check by eye: the chapter card, the fight and the fight later on.
TEST(ScreenTourChapters, ABattleInThreeChapters) {
    fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "tour-chapters";
    fs::remove_all(shots);
    fs::path user = GameRun::FreshUser("tour-chapters-user", shots, true);
    for (int chapter : {1, 5, 9}) {
        if (chapter > 1) {
            ASSERT_TRUE(GameRun::EditSave(user, [&](Varnel::Data::UserData& profile) {
                profile.maxChapter = chapter;
                profile.isInBattle = false;
                for (auto f : {FunctionUnlockType::Shop, FunctionUnlockType::Gear, FunctionUnlockType::Hero,
                               FunctionUnlockType::Upgrade, FunctionUnlockType::ChapterChest})
                    profile.functionUnlockDic.Set(f, {true, true});
            }));
        }
        const fs::path folder = shots / ("chapter-" + std::to_string(chapter));
        fs::create_directories(folder);
        GameRun run = GameRun::Run(user, "tour-chapter.txt", folder);
        ASSERT_EQ(run.exitCode, 0) << "chapter " << chapter << ": " << run.Tail();
        EXPECT_FALSE(run.Has("[error]")) << run.Tail();
        for (const char* shot : {"tour-chapter-card", "tour-chapter-battle", "tour-chapter-battle-later"})
            EXPECT_TRUE(fs::exists(folder / (std::string(shot) + ".png"))) << chapter << " " << shot;
    }
}
