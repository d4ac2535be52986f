// The command line and the folders it names, as a user could get them wrong: each is refused at once,
// naming the value, with a non-zero exit, instead of running for ever or on some other value.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/FolderLock.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;
};

GameRun Varnel(const TempFolder& dir, const std::string& arguments) {
    fs::path out = dir.Path() / "output.txt";
    std::string command = std::string("'") + VARNEL_EXECUTABLE + "' --headless --log-level info " +
                          arguments + " > '" + out.string() + "' 2>&1";
    GameRun run;
    int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = ReadFileBytes(out);
    return run;
}

std::string Content() {
    return std::string(" --content '") + VARNEL_CONTENT_DIR + "'";
}

TEST(CommandLine, ValuesThatAreNotValidAreRefusedNamingTheOption) {
    TempFolder dir("varnel-cli");
    const std::string user = " --user-dir '" + (dir.Path() / "user").string() + "'" + Content();
    struct Case {
        const char* arguments;
        const char* said;
    } cases[] = {
        {"--seed -1 --frames 1", "--seed"},    {"--seed 18446744073709551616 --frames 1", "--seed"},
        {"--seed 12abc --frames 1", "--seed"}, {"--frames -2", "--frames"},
        {"--frames 99999999999", "--frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        GameRun run = Varnel(dir, c.arguments + user);
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("Varnel starting"), std::string::npos) << "refused before the start";
    }
    GameRun largest = Varnel(dir, "--seed 18446744073709551615 --frames 1" + user);
    EXPECT_EQ(largest.exitCode, 0) << largest.output;
    EXPECT_NE(largest.output.find("seed 18446744073709551615."), std::string::npos) << largest.output;
}

TEST(CommandLine, AnAutoplayScriptThatIsNotAFileOrHasABadValueEndsTheRunNamingIt) {
    TempFolder dir("varnel-cli");
    const std::string user = " --user-dir '" + (dir.Path() / "user").string() + "'" + Content();
    GameRun folder = Varnel(dir, "--autoplay '" + dir.Path().string() + "' --frames 100000" + user);
    EXPECT_EQ(folder.exitCode, 2) << folder.output;
    EXPECT_NE(
        folder.output.find("Can not read autoplay script '" + dir.Path().string() + "': not a regular file"),
        std::string::npos)
        << folder.output;

    fs::path script = dir.Path() / "script.txt";
    WriteFileBytes(script, "wait-frames 2\nquit 256\n");
    GameRun quit = Varnel(dir, "--autoplay '" + script.string() + "' --frames 100000" + user);
    EXPECT_EQ(quit.exitCode, 2) << quit.output;
    EXPECT_NE(quit.output.find(script.string() + ":2: 'quit' needs an exit code from 0 to 255, not '256'"),
              std::string::npos)
        << quit.output;
}

TEST(CommandLine, FoldersThatCanNotServeStopTheStartNamingThem) {
    TempFolder dir("varnel-cli");
    WriteFileBytes(dir.Path() / "a-file", "not a folder");
    GameRun file =
        Varnel(dir, "--frames 5 --user-dir '" + (dir.Path() / "a-file").string() + "'" + Content());
    EXPECT_EQ(file.exitCode, 1) << file.output;
    EXPECT_NE(
        file.output.find("The user data folder '" + (dir.Path() / "a-file").string() + "' can not be used"),
        std::string::npos)
        << file.output;

    fs::path user = dir.Path() / "user";
    fs::create_directories(user);
    plat::FolderLock running;  // as another game on the same folder holds it
    std::string error;
    bool inUse = false;
    ASSERT_TRUE(running.Acquire(user, error, inUse)) << error;
    GameRun second = Varnel(dir, "--frames 5 --user-dir '" + user.string() + "'" + Content());
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_NE(second.output.find("it is in use by another running game"), std::string::npos) << second.output;
    EXPECT_FALSE(fs::exists(user / "settings.json"));
    running.Release();

    fs::path missing = dir.Path() / "no-content";
    GameRun content =
        Varnel(dir, "--frames 5 --user-dir '" + user.string() + "' --content '" + missing.string() + "'");
    EXPECT_EQ(content.exitCode, 1) << content.output;
    EXPECT_EQ(content.output.find("[fatal]"), content.output.find("[")) << "the first line says it:\n"
                                                                        << content.output;
    EXPECT_NE(content.output.find("The content folder '" + missing.string() + "' is missing."),
              std::string::npos)
        << content.output;
}

}  // namespace
