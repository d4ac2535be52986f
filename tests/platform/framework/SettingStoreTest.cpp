/*
 * Checks that settings survive in their file, read back by type and recover from bad input, and
 * that PlayerPrefs and SettingManager work on the same store. The cross-process test starts this
 * binary again with a filter for a single child test and hands it the file path in an environment
 * variable, without which the child tests skip themselves. The PlayerPrefs tests change
 * process-wide state: they set the user data folder, reset the prefs, and undo both at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Paths.h"
#include "platform/framework/setting/PlayerPrefs.h"
#include "platform/framework/setting/SettingManager.h"
#include "platform/framework/setting/SettingStore.h"

namespace fs = std::filesystem;

namespace {

fs::path FreshDir(const std::string& name) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("varnel-settings-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Runs this test binary again as another process, running only `test`, with the settings file named by
// an environment variable. Answers the child's exit code.
int RunChild(const std::string& test, const fs::path& file) {
    // The child replaces itself with a new run of the binary, so it shares no store in memory with
    // the parent and can learn the values only from the file.
    pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("VARNEL_SETTINGS_CHILD_FILE", file.c_str(), 1);
        std::string filter = "--gtest_filter=" + test;
        execl("/proc/self/exe", "child", filter.c_str(), "--gtest_brief=1", static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and stream buffers copied
        // from the parent, and 127 makes the caller's check for 0 fail.
        _exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code; -1 keeps that from passing as success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Null in an ordinary run, because the variable is set only in the forked child and not in the
// parent.
const char* ChildFile() {
    return std::getenv("VARNEL_SETTINGS_CHILD_FILE");
}

// The values both processes agree on: dotted and slashed keys, every type.
void WriteSample(plat::SettingStore& s) {
    s.SetInt("Setting.Language", 40);
    s.SetFloat("Setting.SFX/UIVolume", 0.35f);
    s.SetBool("Setting.MusicMuted", true);
    s.SetBool("Agreement", true);
    // Non-ASCII letters and quotes check that encoding and escaping survive the file.
    s.SetString("Player.Name", "Ünïcode \"quoted\" name");
}

void ExpectSample(const plat::SettingStore& s) {
    EXPECT_EQ(s.GetInt("Setting.Language"), 40);
    // Compared without tolerance: the float has to come back from the file as exactly the same
    // value.
    EXPECT_EQ(s.GetFloat("Setting.SFX/UIVolume"), 0.35f);
    EXPECT_TRUE(s.GetBool("Setting.MusicMuted"));
    EXPECT_TRUE(s.GetBool("Agreement"));
    EXPECT_EQ(s.GetString("Player.Name"), "Ünïcode \"quoted\" name");
}

// Child halves: they do nothing unless started by RunChild.
TEST(SettingStoreChild, Writes) {
    if (!ChildFile()) GTEST_SKIP() << "run by SettingStore.SurvivesAcrossProcesses";
    plat::SettingStore store(ChildFile());
    WriteSample(store);
    ASSERT_TRUE(store.Save());
}

TEST(SettingStoreChild, ReadsAndChanges) {
    if (!ChildFile()) GTEST_SKIP() << "run by SettingStore.SurvivesAcrossProcesses";
    plat::SettingStore store(ChildFile());
    ExpectSample(store);
    // The parent stored 7 between the two child runs, so this reads another process's later
    // change.
    EXPECT_EQ(store.GetInt("Parent.Counter"), 7);
    store.SetInt("Parent.Counter", 8);
    // A removal has to reach the file too; the parent checks that the key is gone.
    store.RemoveSetting("Agreement");
    ASSERT_TRUE(store.Save());
}

TEST(SettingStore, SurvivesAcrossProcesses) {
    fs::path file = FreshDir("procs") / "settings.json";
    ASSERT_EQ(RunChild("SettingStoreChild.Writes", file), 0);
    {
        plat::SettingStore store(file);
        ExpectSample(store);
        store.SetInt("Parent.Counter", 7);
        ASSERT_TRUE(store.Save());
    }
    ASSERT_EQ(RunChild("SettingStoreChild.ReadsAndChanges", file), 0);
    // A new store, so the checks see what the second child saved and not values kept in memory.
    plat::SettingStore store(file);
    EXPECT_EQ(store.GetInt("Parent.Counter"), 8);
    EXPECT_FALSE(store.HasSetting("Agreement"));
    EXPECT_EQ(store.GetInt("Setting.Language"), 40);
}

TEST(SettingStore, NothingReachesTheFileWithoutSave) {
    fs::path file = FreshDir("nosave") / "settings.json";
    {
        plat::SettingStore store(file);
        store.SetInt("a", 1);
        EXPECT_TRUE(store.IsDirty());
    }
    // The store was destroyed with an unsaved change, and destruction does not write it.
    EXPECT_FALSE(fs::exists(file));
    plat::SettingStore store(file);
    EXPECT_FALSE(store.HasSetting("a"));
    store.SetInt("a", 2);
    store.Save();
    EXPECT_FALSE(store.IsDirty());
    store.SetInt("a", 3);
    store.Load();  // drops the unsaved change
    EXPECT_EQ(store.GetInt("a"), 2);
}

struct TypedReadCase {
    const char* name;
    // A plain function pointer, so the lambdas in the case table cannot capture anything.
    void (*set)(plat::SettingStore&);
    bool asBool;
    int asInt;
    float asFloat;
    std::string asString;
};

class SettingStoreTyped : public ::testing::TestWithParam<TypedReadCase> {};

// Each stored value read back as every type; a mismatch gives the default (false, -1, -1.5, "none").
TEST_P(SettingStoreTyped, ReadsAsEachType) {
    const auto& c = GetParam();
    plat::SettingStore store(fs::path{});
    c.set(store);
    EXPECT_EQ(store.GetBool("k", false), c.asBool);
    EXPECT_EQ(store.GetInt("k", -1), c.asInt);
    // Exact comparison works because 3, 0.25 and -1.5 have exact float forms.
    EXPECT_EQ(store.GetFloat("k", -1.5f), c.asFloat);
    EXPECT_EQ(store.GetString("k", "none"), c.asString);
}

// Conversions go only some ways: true reads as int 1 but not as a float, and 3 reads as true and
// 3.0, while 0.25 reads neither as bool nor as int, and the string "12" is not parsed as a number.
// A refused NaN leaves the key missing, so its row equals the first one. The case names become
// test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingStoreTyped,
    ::testing::Values(
        TypedReadCase{"Missing", [](plat::SettingStore&) {}, false, -1, -1.5f, "none"},
        TypedReadCase{"Bool", [](plat::SettingStore& s) { s.SetBool("k", true); }, true, 1, -1.5f, "none"},
        TypedReadCase{"Int", [](plat::SettingStore& s) { s.SetInt("k", 3); }, true, 3, 3.0f, "none"},
        TypedReadCase{"Float", [](plat::SettingStore& s) { s.SetFloat("k", 0.25f); }, false, -1, 0.25f,
                      "none"},
        TypedReadCase{"String", [](plat::SettingStore& s) { s.SetString("k", "12"); }, false, -1, -1.5f,
                      "12"},
        TypedReadCase{"NotFiniteIsRefused", [](plat::SettingStore& s) { s.SetFloat("k", NAN); }, false, -1,
                      -1.5f, "none"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingStore, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    fs::path dir = FreshDir("damaged");
    fs::path file = dir / "settings.json";
    { std::ofstream(file) << "{ not json at all"; }
    plat::SettingStore store(file);
    EXPECT_EQ(store.Count(), 0);
    store.SetBool("Agreement", true);
    ASSERT_TRUE(store.Save());
    // Read through a second store, to show that the new file is valid.
    EXPECT_TRUE(plat::SettingStore(file).GetBool("Agreement"));
    int files = 0;
    for (auto& entry : fs::directory_iterator(dir)) files += entry.is_regular_file();
    EXPECT_GE(files, 2) << "the damaged file is kept beside the new one";
}

TEST(SettingStore, BrokenUtf8IsStoredReplacedRatherThanFailingTheSave) {
    fs::path file = FreshDir("utf8") / "settings.json";
    plat::SettingStore store(file);
    // 0xFF cannot occur in valid UTF-8. The save keeps "ab" and puts U+FFFD, the bytes EF BF BD,
    // in place of the bad byte.
    store.SetString("Player.Name", std::string("ab\xff", 3));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(plat::SettingStore(file).GetString("Player.Name"), "ab\xEF\xBF\xBD");
}

// Held writes stay in memory: Save and the module's shutdown write nothing, the values read as set; once
// released, the next Save stores everything held.
TEST(SettingStore, HeldWritesReachNoFileUntilReleasedAndSaved) {
    fs::path dir = FreshDir("held");
    plat::Paths::SetUserDataDir(dir);
    // Comes after the folder change, so that the next use of the prefs opens a store in the new
    // folder.
    plat::PlayerPrefs::Reset();
    std::shared_ptr<plat::SettingStore> store = plat::PlayerPrefs::Store();
    store->HoldWrites(true);
    plat::PlayerPrefs::SetInt("Setting.Language", 14);
    plat::PlayerPrefs::SetString("Sdk.Key", "attribution");
    EXPECT_TRUE(plat::PlayerPrefs::Save()) << "a held save is no failure";
    {
        plat::SettingManager settings;
        EXPECT_EQ(settings.GetInt("Setting.Language"), 14);
        // Shutdown normally writes unsaved changes, so this is the second way to the file that the
        // hold must block.
        settings.Shutdown();
    }
    EXPECT_FALSE(fs::exists(dir / plat::PlayerPrefs::FileName)) << "nothing stored while held";
    // Still dirty, so the Save after the release knows there is something to write.
    EXPECT_TRUE(store->IsDirty());
    store->HoldWrites(false);
    EXPECT_FALSE(fs::exists(dir / plat::PlayerPrefs::FileName)) << "releasing writes nothing by itself";
    ASSERT_TRUE(store->Save());
    plat::SettingStore stored(dir / plat::PlayerPrefs::FileName);
    EXPECT_EQ(stored.GetInt("Setting.Language"), 14);
    EXPECT_EQ(stored.GetString("Sdk.Key"), "attribution");
    plat::PlayerPrefs::Reset();
    plat::Paths::SetUserDataDir({});
}

TEST(PlayerPrefs, LiveInTheUserDataFolderAndAreSharedWithTheSettingModule) {
    fs::path dir = FreshDir("prefs");
    // FreshDir does not make "nested", so the folder has to come into being on the way to the
    // first save.
    plat::Paths::SetUserDataDir(dir / "nested");
    plat::PlayerPrefs::Reset();
    plat::PlayerPrefs::SetInt("Setting.Language", 10);
    {
        plat::SettingManager settings;
        EXPECT_EQ(settings.GetInt("Setting.Language"), 10);
        settings.SetFloat("Setting.MusicVolume", 0.5f);
        settings.Shutdown();  // unsaved changes are written at shutdown
    }
    // Checked before the Reset below, so the file must come from the module's shutdown.
    EXPECT_TRUE(fs::exists(dir / "nested" / plat::PlayerPrefs::FileName));
    plat::PlayerPrefs::Reset();
    EXPECT_EQ(plat::PlayerPrefs::GetFloat("Setting.MusicVolume"), 0.5f);
    EXPECT_EQ(plat::PlayerPrefs::GetInt("Setting.Language"), 10);
    plat::PlayerPrefs::Reset();
    plat::Paths::SetUserDataDir({});
}

}  // namespace
