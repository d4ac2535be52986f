// Saves a hostile or unlucky user could leave behind, played by the real game: none may crash a start or a
// resumed battle, and none may cost the player the progress a good file still holds.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "GameRun.h"
#include "platform/serial/SaveFile.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMarkerGems = 4321;

// A user folder whose profile has been saved once by the game (the terms already agreed to).
fs::path SavedUser(const std::string& name, const fs::path& shots) {
    fs::path user = GameRun::FreshUser(name, shots, true);
    GameRun first = GameRun::Run(user, "second-start.txt", shots);
    EXPECT_EQ(first.exitCode, 0) << first.Tail();
    EXPECT_TRUE(GameRun::SavedProfile(user)) << "the first start saved no profile";
    return user;
}

}  // namespace

// A stored battle whose position or health can not be set up again would abort the resumed battle (or
// hang its frame), and stay stored for the next Continue: the start drops it, saying why, and keeps the
// rest of the profile. A stored battle at the edge of the range still resumes.
TEST(HostileSave, AStoredBattleThatCanNotBeSetUpAgainIsDroppedAndTheProfileKept) {
    const fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "hostile-resume";
    const fs::path user = SavedUser("hostile-resume-user", shots);
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        float posX;
        float health;
        const char* said;
    } cases[] = {
        {"position nan", std::nanf(""), 50, "lastBattlePosX is nan"},
        {"position inf", inf, 50, "lastBattlePosX is inf"},
        {"position -inf", -inf, 50, "lastBattlePosX is -inf"},
        {"position 3e38", 3e38f, 50, "lastBattlePosX is 3e+38"},
        {"position -3e38", -3e38f, 50, "lastBattlePosX is -3e+38"},
        {"health nan", 30, std::nanf(""), "heroContinueGameHealth[1] is nan"},
        {"health -1e30", 30, -1e30f, "heroContinueGameHealth[1] is -1e+30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(GameRun::EditSave(user, [&](Varnel::Data::UserData& profile) {
            profile.gem = kMarkerGems;
            profile.isInBattle = true;
            profile.quitBattleWave = 1;
            profile.lastBattlePosX = c.posX;
            profile.heroContinueGameHealth.Clear();
            profile.heroContinueGameHealth.Set(profile.currentUnitId, c.health);
        }));
        GameRun run = GameRun::Run(user, "resume-dropped.txt", shots);
        EXPECT_EQ(run.exitCode, 0) << run.Tail();
        EXPECT_TRUE(run.Has(std::string("The stored battle can not be resumed (") + c.said + ")"))
            << run.Tail();
        auto saved = GameRun::SavedProfile(user);
        ASSERT_TRUE(saved);
        EXPECT_FALSE(saved->isInBattle) << "the dropped battle is not offered again";
        EXPECT_TRUE(saved->heroContinueGameHealth.Empty());
        EXPECT_EQ(saved->lastBattlePosX, 0.0f);
        EXPECT_EQ(saved->gem, kMarkerGems) << "the rest of the profile is kept";
    }

    // At the edge of the range the battle is offered and resumes as any other.
    ASSERT_TRUE(GameRun::EditSave(user, [&](Varnel::Data::UserData& profile) {
        // Past the first fight: the battle tab's finger no longer holds every tap.
        profile.GuideInfo.Set(Varnel::Data::GuideStep::Battle, true);
        profile.isInBattle = true;
        profile.quitBattleWave = 1;
        profile.lastBattlePosX = Varnel::Data::UserData::MaxBattlePosX;
        profile.heroContinueGameHealth.Clear();
        profile.heroContinueGameHealth.Set(profile.currentUnitId, 50.0f);
    }));
    GameRun edge = GameRun::Run(user, "battle-continue.txt", shots);
    EXPECT_EQ(edge.exitCode, 0) << edge.Tail();
    EXPECT_TRUE(edge.Has("SetContinueLevelInfo")) << edge.Tail();
    EXPECT_FALSE(edge.Has("can not be resumed")) << edge.Tail();
}

// A checksummed save whose profile holds no field the game knows would load as a new profile and push
// the good backup out at the next save: it is damage, moved aside, and the backup loads instead.
TEST(HostileSave, AProfileWithNoKnownFieldIsMovedAsideAndTheBackupLoaded) {
    const fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "hostile-no-field";
    const fs::path user = SavedUser("hostile-no-field-user", shots);
    const fs::path save = user / "userData.sav";
    for (const char* profile : {R"({})", R"({"Gem": 5, "coins": [1, 2]})"}) {
        SCOPED_TRACE(profile);
        for (const auto& entry : fs::directory_iterator(user))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                fs::remove(entry.path());
        // Twice, so that the save and its backup both hold the marker.
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(GameRun::EditSave(user, [](Varnel::Data::UserData& p) { p.gem = kMarkerGems; }));
        const std::string spoiled = std::string(R"({"userData": )") + profile + "}";
        WriteFileBytes(save, plat::SaveFile::Encode(spoiled));

        GameRun run = GameRun::Run(user, "main-screen-idle.txt", shots);
        EXPECT_EQ(run.exitCode, 0) << run.Tail();
        EXPECT_TRUE(run.Has("\"userData\" holds no known field")) << run.Tail();
        EXPECT_TRUE(run.Has("Loaded the backup save")) << run.Tail();
        auto saved = GameRun::SavedProfile(user);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->gem, kMarkerGems) << "the backup's progress is played on";
        Varnel::Data::ProfileSaveFile backup(fs::path(save.string() + ".bak"));
        auto kept = backup.Load();
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->gem, kMarkerGems) << "the good backup is not replaced by a new profile";
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(user)) {
            if (entry.path().filename().string().find("userData.sav.damaged-") == std::string::npos) continue;
            ++aside;
            EXPECT_EQ(ReadFileBytes(entry.path()), plat::SaveFile::Encode(spoiled)) << "kept as it was";
        }
        EXPECT_EQ(aside, 1);
    }
}
