/*
 * Checks the config table on three levels: parsing whole texts, reading single values as different
 * types, and loading an asset through the resource module. The first two call a ConfigManager
 * directly and look at its return values, its entries and the captured log. The third writes a
 * file to a temporary directory, requests it, and steps the main loop until a success or failure
 * event arrives. That fixture's handlers put the answer into outcome and user, and the stepping
 * helper watches outcome, so it must be empty before each request.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/config/ConfigManager.h"
#include "platform/framework/config/LoadConfigFailureEventArgs.h"
#include "platform/framework/config/LoadConfigSuccessEventArgs.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/resource/ResourceModule.h"

namespace fs = std::filesystem;

namespace {

TEST(ConfigManager, ParsesNameTabValueLinesSkippingCommentsAndBlankLines) {
    plat::ConfigManager config;
    // Nine lines give six entries. The byte order mark has to be skipped, or the first line would
    // not start with '#' and would fail for lack of a tab. Only the first tab separates, so title
    // keeps its second one. The line named empty stores an empty value, which counts as present
    // and wins over the default "x".
    const std::string text =
        "\xEF\xBB\xBF# a comment\r\n"
        "refresh_buff_k1\t0.3\r\n"
        "\n"
        "   # indented comment\n"
        "unlock_lv_talents\t5\n"
        "flag\tTRUE\n"
        "title\tTwo words\twith a tab\n"
        "empty\t\n"
        "battle_try_multiple\t1.5";  // no final newline
    ASSERT_TRUE(config.ParseData(text));
    EXPECT_EQ(config.Count(), 6);
    EXPECT_FLOAT_EQ(config.GetFloat("refresh_buff_k1"), 0.3f);
    EXPECT_EQ(config.GetInt("unlock_lv_talents"), 5);
    EXPECT_TRUE(config.GetBool("flag"));
    EXPECT_EQ(config.GetString("title"), "Two words\twith a tab");
    EXPECT_EQ(config.GetString("empty", "x"), "");
    EXPECT_FLOAT_EQ(config.GetFloat("battle_try_multiple"), 1.5f);
}

// One stored text and what each getter must make of it. No row stores -1 or -2.5, so those results
// mean that the text was refused and the default given. For bool, false is both a parsed value and
// the default.
struct ValueCase {
    const char* value;
    bool asBool;  // defaults: false, -1, -2.5
    int asInt;
    float asFloat;
};

class ConfigValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ConfigValues, ReadAsEachTypeOrGiveTheDefault) {
    const auto& c = GetParam();
    plat::ConfigManager config;
    ASSERT_TRUE(config.AddConfig("k", c.value));
    EXPECT_EQ(config.GetBool("k", false), c.asBool);
    EXPECT_EQ(config.GetInt("k", -1), c.asInt);
    EXPECT_EQ(config.GetFloat("k", -2.5f), c.asFloat);
    // The string getter returns the text untouched, including the blanks around " 42 " that the
    // number getters ignore.
    EXPECT_EQ(config.GetString("k"), c.value);
}

// A number must fill the whole text: "12abc" is refused, not read as 12. "0.25" and "1e3" are
// floats but not ints. 99999999999 is beyond the 32-bit limit of 2147483647, so the int getter
// gives its default while the float getter still reads it. "nan" is refused as a float.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigValues,
    ::testing::Values(ValueCase{"1", true, 1, 1.0f}, ValueCase{"0", false, 0, 0.0f},
                      ValueCase{"true", true, -1, -2.5f}, ValueCase{"False", false, -1, -2.5f},
                      ValueCase{" 42 ", false, 42, 42.0f}, ValueCase{"+7", false, 7, 7.0f},
                      ValueCase{"-3", false, -3, -3.0f}, ValueCase{"0.25", false, -1, 0.25f},
                      ValueCase{"1e3", false, -1, 1000.0f}, ValueCase{"12abc", false, -1, -2.5f},
                      ValueCase{"99999999999", false, -1, 99999999999.0f}, ValueCase{"", false, -1, -2.5f},
                      ValueCase{"nan", false, -1, -2.5f}));

TEST(ConfigManager, MalformedTextFailsNamingTheLineAndKeepsWhatCameBefore) {
    struct Case {
        const char* text;
        const char* logged;
        int kept;
    } cases[] = {
        {"a\t1\nno tab here\nb\t2\n", "line 2", 1},
        {"a\t1\na\t2\n", "'a' at line 2", 1},
        {"\t1\n", "line 1", 0},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that a warning from an earlier text cannot satisfy this
        // one.
        plat::LogCapture log;
        plat::ConfigManager config;
        EXPECT_FALSE(config.ParseData(c.text, "DefaultConfig")) << c.text;
        EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, c.logged)) << c.text;
        EXPECT_EQ(config.Count(), c.kept) << c.text;
    }
}

TEST(ConfigManager, AMissingNameGivesTheDefaultWithAWarning) {
    plat::LogCapture log;
    plat::ConfigManager config;
    EXPECT_EQ(config.GetInt("unlock_lv_skills", 9), 9);
    EXPECT_TRUE(log.Contains(plat::LogLevel::Warning, "unlock_lv_skills"));
    EXPECT_FALSE(config.AddConfig("", "x"));
    EXPECT_TRUE(config.AddConfig("x", "1"));
    EXPECT_TRUE(config.RemoveConfig("x"));
    EXPECT_FALSE(config.HasConfig("x"));
}

// The whole road: an asset on disk, read through the resource module, answered by an event later.
class ConfigReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time apart; the removal below clears
        // what an earlier process with the same id may have left.
        root = fs::temp_directory_path() / ("varnel-config-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Assets/GameMain/Configs");
        registry.Attach(loop);
        // Asset names are resolved below this directory, so a request for
        // "Assets/GameMain/Configs/..." finds what Write puts there.
        registry.Get<plat::ResourceModule>().SetReadOnlyPath(root);
        auto& events = registry.Get<plat::EventPool>();
        events.Subscribe(plat::LoadConfigSuccessEventArgs::EventId,
                         plat::EventHandler::Bind(this, "ok", [this](void*, plat::GameEventArgs& e) {
                             auto& s = static_cast<plat::LoadConfigSuccessEventArgs&>(e);
                             outcome = "ok " + s.ConfigAssetName;
                             user = s.UserData;
                         }));
        events.Subscribe(plat::LoadConfigFailureEventArgs::EventId,
                         plat::EventHandler::Bind(this, "fail", [this](void*, plat::GameEventArgs& e) {
                             auto& f = static_cast<plat::LoadConfigFailureEventArgs&>(e);
                             outcome = "fail " + f.ConfigAssetName;
                             user = f.UserData;
                         }));
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed when the statement ends and
        // is complete before any request. Binary mode keeps line ends as given.
        std::ofstream(root / "Assets/GameMain/Configs" / name, std::ios::binary) << text;
    }
    // Steps until an answer arrives; answers the frame count it took.
    int StepUntilAnswered() {
        // Counting starts at 1, so a positive result means answered and -1 means that ten frames
        // passed without an event.
        for (int i = 1; i <= 10; ++i) {
            loop.Step();
            if (!outcome.empty()) return i;
        }
        return -1;
    }

    fs::path root;
    plat::MainLoop loop;
    // Declared after the loop and therefore destroyed before it.
    plat::ModuleRegistry registry;
    std::string outcome;
    void* user = nullptr;
    // Only its address matters: it is passed as user data and must come back unchanged in the
    // event.
    int requester = 0;
};

TEST_F(ConfigReadTest, ReadsDefaultConfigAtALaterUpdateAndReportsItsUserData) {
    Write("DefaultConfig.txt", "unlock_lv_talents\t5\nforce_ad_percentage\t0.2\n");
    auto& config = registry.Get<plat::ConfigManager>();
    config.ReadData("Assets/GameMain/Configs/DefaultConfig.txt", &requester, 100);
    EXPECT_TRUE(outcome.empty()) << "never answered inside the request";
    EXPECT_GT(StepUntilAnswered(), 0);
    EXPECT_EQ(outcome, "ok Assets/GameMain/Configs/DefaultConfig.txt");
    EXPECT_EQ(user, &requester);
    EXPECT_EQ(config.GetInt("unlock_lv_talents"), 5);
    EXPECT_FLOAT_EQ(config.GetFloat("force_ad_percentage"), 0.2f);
}

TEST_F(ConfigReadTest, AMissingOrMalformedAssetIsReportedAsAFailure) {
    plat::LogCapture quiet;
    auto& config = registry.Get<plat::ConfigManager>();
    config.ReadData("Assets/GameMain/Configs/Missing.txt", &requester);
    EXPECT_GT(StepUntilAnswered(), 0);
    EXPECT_EQ(outcome, "fail Assets/GameMain/Configs/Missing.txt");
    EXPECT_EQ(user, &requester);

    // Without this the helper would return after one frame with the outcome of the missing file.
    outcome.clear();
    // This file exists and is read, but its only line has no tab. A parse failure must arrive
    // through the same event as a missing asset.
    Write("Broken.txt", "no tab\n");
    config.ReadData("Assets/GameMain/Configs/Broken.txt", &requester);
    EXPECT_GT(StepUntilAnswered(), 0);
    EXPECT_EQ(outcome, "fail Assets/GameMain/Configs/Broken.txt");
}

}  // namespace
