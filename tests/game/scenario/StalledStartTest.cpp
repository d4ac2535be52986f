// Content that would leave the loading window up for ever: each start ends with the error on the window,
// and headless with the load-failure code.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "GameProcess.h"
#include "platform/framework/setting/SettingStore.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;

// Each case works on its own copy of the shipped content, damages one file in it, runs the game
// headless and expects exit code 4 with the matching message in the log.
TEST(StalledStart, EachBrokenStartShowsItsErrorAndEndsAHeadlessRunWithCodeFour) {
    struct Case {
        const char* name;
        bool agreed;  // a later start (the terms already accepted) or the first
        // Receives the Assets/GameMain folder of the copied content, so the shipped files are
        // never touched.
        std::function<void(const fs::path& assets)> spoil;
        const char* said;
    } cases[] = {
        {"empty-scene-table", true,
         [](const fs::path& a) { WriteFileBytes(a / "DataTables/Scene.bytes", ""); },
         "Can not can scene data id :'2' (the Scene table has no such row)"},
        // A name of the same length keeps the rows' framing: only the procedure is unknown.
        {"unknown-scene-procedure", true,
         [](const fs::path& a) {
             std::string table = ReadFileBytes(a / "DataTables/Scene.bytes");
             const std::size_t at = table.find("ProcedureLevel");
             // Without this check a missing name would reach replace() as npos, which throws
             // std::out_of_range.
             ASSERT_NE(at, std::string::npos);
             // Both names are 14 characters long, so every byte after the name keeps its offset.
             table.replace(at, 14, "ProcedureLevex");
             WriteFileBytes(a / "DataTables/Scene.bytes", table);
         },
         "Can not change state,scene procedure 'ProcedureLevex' error, from scene "
         "'2.Assets/GameMain/Scenes/Game/Game.scene': row 2 of the Scene table names no procedure of this "
         "game."},
        {"garbled-scene", true,
         [](const fs::path& a) {
             WriteFileBytes(a / "Scenes/Game/Game.scene", "{\"name\": \"Game\", \"objects\": [{");
         },
         "Load scene 'Assets/GameMain/Scenes/Game/Game.scene' failure"},
        {"broken-agreement", false,
         [](const fs::path& a) { WriteFileBytes(a / "UI/UIForms/UIAgreementForm.prefab", "{\"name\": 12"); },
         "the terms agreement window 'Assets/GameMain/UI/UIForms/UIAgreementForm.prefab' is missing or "
         "broken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path base = fs::path(VARNEL_BINARY_DIR) / "scenario" / (std::string("stall-") + c.name);
        fs::path content = base / "content", user = base / "user";
        // Clears what an aborted run left behind: the copy below does not overwrite, so an
        // existing file would make it fail. Creating the user folder next also creates the base
        // folder the copy goes into.
        fs::remove_all(base);
        fs::create_directories(user);
        fs::copy(VARNEL_CONTENT_DIR, content, fs::copy_options::recursive);
        c.spoil(content / "Assets/GameMain");
        // With no settings file the game counts as a first start, which is what the agreement case
        // needs.
        if (c.agreed) {
            plat::SettingStore settings(user / "settings.json");
            settings.SetBool("Agreement", true);
            ASSERT_TRUE(settings.Save());
        }
        GameProcess run = GameProcess::Run(
            "--seed 7 --frames 3000 --user-dir '" + user.string() + "' --content '" + content.string() + "'",
            base / "run.log");
        EXPECT_EQ(run.exitCode, 4) << run.Tail();
        EXPECT_NE(run.log.find(c.said), std::string::npos) << run.Tail();
        // find() returns npos, the largest size_t, when the text is absent, so this holds only if
        // the line was logged.
        EXPECT_LT(run.log.find("Stopping after"), run.log.size());
        fs::remove_all(base);
    }
}
