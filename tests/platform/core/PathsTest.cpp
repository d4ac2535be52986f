/*
 * Checks how the user data folder and the content root are chosen. The first test is a plain table
 * over three candidate strings, passed in rather than read from the environment. The second drives
 * settings that outlast a call, so it sets each of them back to an empty path when done, and it
 * works in a folder named after the process id so that two runs at once do not collide.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/core/Paths.h"

namespace fs = std::filesystem;

namespace {

TEST(Paths, UserDataFolderComesFromTheOverrideThenXdgThenHome) {
    struct Case {
        const char* overrideDir;
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/tmp/u", "/data", "/home/p", "/tmp/u"},
        {"", "/data", "/home/p", "/data/varnel"},
        {"", "", "/home/p", "/home/p/.local/share/varnel"},
        {"", nullptr, "/home/p", "/home/p/.local/share/varnel"},
        {"", "relative/dir", "/home/p", "/home/p/.local/share/varnel"},  // a relative XDG path is ignored
        {"", nullptr, nullptr, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::Paths::ResolveUserDataDir(c.overrideDir, c.xdg, c.home).string(), c.expected)
            << c.overrideDir << "|" << (c.xdg ? c.xdg : "null") << "|" << (c.home ? c.home : "null");
}

TEST(Paths, TheUserDataFolderIsMadeWhenMissingAndTheContentRootDefaultsBesideTheExecutable) {
    fs::path dir = fs::temp_directory_path() / ("varnel-paths-" + std::to_string(::getpid())) / "a" / "b";
    // dir ends in a/b, so two steps up give the varnel-paths folder itself; removing it first
    // means that several missing levels have to be made.
    fs::remove_all(dir.parent_path().parent_path());
    plat::Paths::SetUserDataDir(dir);
    EXPECT_EQ(plat::Paths::UserDataDir(), dir);
    EXPECT_TRUE(fs::is_directory(dir));
    plat::Paths::SetUserDataDir({});
    fs::remove_all(dir.parent_path().parent_path());

    plat::Paths::SetContentRoot({});
    EXPECT_EQ(plat::Paths::ContentRoot(), plat::Paths::ExecutableDir() / "content");
    plat::Paths::SetContentRoot("/somewhere/content");
    EXPECT_EQ(plat::Paths::ContentRoot(), fs::path("/somewhere/content"));
    plat::Paths::SetContentRoot({});
}

}  // namespace
