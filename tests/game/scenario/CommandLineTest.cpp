// The command line and the folders it names, as a user could get them wrong: each is refused at once,
// naming the value, with a non-zero exit, instead of running for ever or on some other value.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameProcess.h"
#include "platform/core/FolderLock.h"
#include "support/TempFolder.h"
#include "support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// Runs in one test share output.txt: the shell's redirect empties it at each start, and the log is
// already read into the returned struct, so earlier results keep their own text.
GameProcess Varnel(const TempFolder& dir, const std::string& arguments) {
    return GameProcess::Run(arguments, dir.Path() / "output.txt");
}

// Starts with a space so that it can follow a closing quote directly; the single quotes keep a
// path with spaces one shell word.
std::string Content() {
    return std::string(" --content '") + VARNEL_CONTENT_DIR + "'";
}

TEST(CommandLine, ValuesThatAreNotValidAreRefusedNamingTheOption) {
    TempFolder dir("varnel-cli");
    // Both folders are valid here, which leaves the option under test as the only thing to refuse.
    const std::string user = " --user-dir '" + (dir.Path() / "user").string() + "'" + Content();
    struct Case {
        const char* arguments;
        const char* said;
    } cases[] = {
        {"--seed -1 --frames 1", "--seed"},    {"--seed 18446744073709551616 --frames 1", "--seed"},
        {"--seed 12abc --frames 1", "--seed"}, {"--frames -2", "--frames"},
        {"--frames 99999999999", "--frames"},
    };
    // 18446744073709551616 is 2^64, one past the largest seed accepted at the end of this test;
    // 12abc begins with a good number, so parsing must reach the end of the value; 99999999999
    // does not fit in 32 bits.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        GameProcess run = Varnel(dir, c.arguments + user);
        // A crash would give a non-zero code as well, so the option's name in the log is what
        // tells a refusal from it.
        EXPECT_NE(run.exitCode, 0) << run.log;
        EXPECT_NE(run.log.find(c.said), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("Varnel starting"), std::string::npos) << "refused before the start";
    }
    // An empty folder or file names nothing: it must not quietly stand for the default.
    for (const char* option : {"--user-dir", "--content", "--autoplay", "--screenshot-dir"}) {
        SCOPED_TRACE(option);
        // The shell passes '' on as an empty argument; without the quotes the option would be
        // followed by --frames as its value. For --user-dir and --content a valid value comes
        // later on the same line, and the empty one must still be refused.
        GameProcess empty = Varnel(dir, std::string(option) + " '' --frames 1" + user);
        EXPECT_NE(empty.exitCode, 0) << empty.log;
        EXPECT_NE(empty.log.find(std::string(option) + ": an empty value names nothing"), std::string::npos)
            << empty.log;
        EXPECT_EQ(empty.log.find("Varnel starting"), std::string::npos) << "refused before the start";
    }
    // 2^64 - 1 must come back digit for digit: a signed reading would print -1, and the full stop
    // in the searched text marks the end of the number.
    GameProcess largest = Varnel(dir, "--seed 18446744073709551615 --frames 1" + user);
    EXPECT_EQ(largest.exitCode, 0) << largest.log;
    EXPECT_NE(largest.log.find("seed 18446744073709551615."), std::string::npos) << largest.log;
}

TEST(CommandLine, AnAutoplayScriptThatIsNotAFileOrHasABadValueEndsTheRunNamingIt) {
    TempFolder dir("varnel-cli");
    const std::string user = " --user-dir '" + (dir.Path() / "user").string() + "'" + Content();
    // The path exists and can be opened, so the refusal has to come from its kind, not from its
    // absence.
    GameProcess folder = Varnel(dir, "--autoplay '" + dir.Path().string() + "' --frames 100000" + user);
    EXPECT_EQ(folder.exitCode, 2) << folder.log;
    EXPECT_NE(
        folder.log.find("Can not read autoplay script '" + dir.Path().string() + "': not a regular file"),
        std::string::npos)
        << folder.log;

    fs::path script = dir.Path() / "script.txt";
    WriteFileBytes(script, "wait-frames 2\nquit 256\n");
    GameProcess quit = Varnel(dir, "--autoplay '" + script.string() + "' --frames 100000" + user);
    EXPECT_EQ(quit.exitCode, 2) << quit.log;
    EXPECT_NE(quit.log.find(script.string() + ":2: 'quit' needs an exit code from 0 to 255, not '256'"),
              std::string::npos)
        << quit.log;

    // Scripts that would never end: waits past a day, and no command at all. Refused, they end before the
    // start; the frame limit only bounds the test.
    struct Case {
        // 1e308 is still a finite double, and 1e7 seconds is about 115 days; both are well formed
        // and fail only on the limit of 86400.
        const char* text;
        // Follows the script's path in the message: it starts with a line number when one command
        // is at fault, and without one when the script as a whole is.
        std::string said;
    } cases[] = {
        {"wait 1e308\n", ":1: 'wait' needs at most a day (86400 seconds), not '1e308'"},
        {"wait-frames 2\ndrag 1,1 2,2 1e7\n", ":2: 'drag' needs at most a day (86400 seconds), not '1e7'"},
        {"", ": the autoplay script has no commands."},
        {"# nothing but a comment\n", ": the autoplay script has no commands."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteFileBytes(script, c.text);
        GameProcess run = Varnel(dir, "--autoplay '" + script.string() + "' --frames 3000" + user);
        EXPECT_EQ(run.exitCode, 2) << run.log;
        EXPECT_NE(run.log.find(script.string() + c.said), std::string::npos) << run.log;
    }

    // A "#" inside the text of a wait is text: the wait keeps its timeout, and fails after it.
    WriteFileBytes(script, "wait-log never#logged @0.5\nquit 0\n");
    GameProcess hashed = Varnel(dir, "--autoplay '" + script.string() + "' --frames 100000" + user);
    // 3 stands for a script that ran and failed a wait, apart from the 2 of a refused script; had
    // the wait succeeded, the next command would have ended the run with 0.
    EXPECT_EQ(hashed.exitCode, 3) << hashed.log;
    EXPECT_NE(hashed.log.find(":1: autoplay 'wait-log' failed: no log line holds 'never#logged'"),
              std::string::npos)
        << hashed.log;
}

TEST(CommandLine, FoldersThatCanNotServeStopTheStartNamingThem) {
    TempFolder dir("varnel-cli");
    // A plain file under the name of the user folder: no folder can be created in its place.
    WriteFileBytes(dir.Path() / "a-file", "not a folder");
    GameProcess file =
        Varnel(dir, "--frames 5 --user-dir '" + (dir.Path() / "a-file").string() + "'" + Content());
    EXPECT_EQ(file.exitCode, 1) << file.log;
    EXPECT_NE(
        file.log.find("The user data folder '" + (dir.Path() / "a-file").string() + "' can not be used"),
        std::string::npos)
        << file.log;

    fs::path user = dir.Path() / "user";
    fs::create_directories(user);
    // The lock is held by the test's own process while the game runs in another, so the refusal
    // has to work across processes.
    plat::FolderLock running;  // as another game on the same folder holds it
    std::string error;
    bool inUse = false;
    // Without the lock the second game would start normally and the checks below would mean
    // nothing, hence the assert.
    ASSERT_TRUE(running.Acquire(user, error, inUse)) << error;
    GameProcess second = Varnel(dir, "--frames 5 --user-dir '" + user.string() + "'" + Content());
    EXPECT_EQ(second.exitCode, 1) << second.log;
    EXPECT_NE(second.log.find("it is in use by another running game"), std::string::npos) << second.log;
    // The refused game must leave no file in a folder that another game is using.
    EXPECT_FALSE(fs::exists(user / "settings.json"));
    // The next run uses the same user folder; with the lock still held it could stop there and not
    // at the content folder.
    running.Release();

    fs::path missing = dir.Path() / "no-content";
    GameProcess content =
        Varnel(dir, "--frames 5 --user-dir '" + user.string() + "' --content '" + missing.string() + "'");
    EXPECT_EQ(content.exitCode, 1) << content.log;
    // Equal positions mean that no other bracketed tag, such as an info line's, comes before the
    // fatal one.
    EXPECT_EQ(content.log.find("[fatal]"), content.log.find("[")) << "the first line says it:\n"
                                                                  << content.log;
    EXPECT_NE(content.log.find("The content folder '" + missing.string() + "' is missing."),
              std::string::npos)
        << content.log;
}

}  // namespace
