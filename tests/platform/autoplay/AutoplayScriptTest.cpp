/*
 * Tests the script language that drives a game run without a player. Parsing is checked first: a
 * good text becomes a list of commands with their line numbers, and a bad one yields no script and
 * a logged reason. Two further tests attach a script to a main loop and a world, where waits hold
 * back the commands after them. The exit code of the loop then tells whether the script reached
 * its quit command or a wait timed out.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/engine/autoplay/AutoplayScript.h"

using namespace plat;

TEST(AutoplayScript, ParseNamesTheLineOfABadCommand) {
    // For a refused script, the last field is a piece of text the log must contain; accepted
    // scripts leave it unused.
    struct Case {
        const char* text;
        bool ok;
        const char* logged;
    } cases[] = {
        {"# start\nwait 1\n\ntap Root/Button  # the accept button\nquit 0\n", true, ""},
        {"wait 1\njump Root\n", false, "script.txt:2: unknown autoplay command 'jump'"},
        {"wait\n", false, "script.txt:1: 'wait' takes 1 to 1 arguments"},
        {"wait soon\n", false, "needs numbers, not 'soon'"},
        {"wait-log Load config OK @5\nexpect-form UIMainForm 20\n", true, ""},
        // Values that would never end, wrap or be cut silently.
        {"wait 1\nquit 256\n", false, "script.txt:2: 'quit' needs an exit code from 0 to 255, not '256'"},
        {"quit -1\n", false, "exit code from 0 to 255, not '-1'"},
        {"quit 1.5\n", false, "exit code from 0 to 255, not '1.5'"},
        {"wait-frames 1e20\n", false, "script.txt:1: 'wait-frames' needs a whole number of frames"},
        {"wait-frames -3\n", false, "whole number of frames from 0 to 2147483647, not '-3'"},
        {"wait nan\n", false, "script.txt:1: 'wait' needs numbers, not 'nan'"},
        {"wait inf\n", false, "needs numbers, not 'inf'"},
        {"wait 1e999\n", false, "needs numbers, not '1e999'"},
        {"wait -2\n", false, "not negative, not '-2'"},
        {"tap-at 10 nan\n", false, "needs numbers, not 'nan'"},
        {"wait-object Root/A inf\n", false, "a timeout in seconds (finite, not negative), not 'inf'"},
        {"expect-form UIMainForm -1\n", false, "not '-1'"},
        {"drag 1,1 2,2 nan\n", false, "not 'nan'"},
        {"wait-log done @nan\n", false, "not '@nan'"},
        {"wait-log mail to user @home\nwait-frames 2147483647\nquit 255\n", true, ""},
        // Waits that would outlast any run, and a script with nothing to do.
        {"wait 1e308\n", false, "script.txt:1: 'wait' needs at most a day (86400 seconds), not '1e308'"},
        {"drag 1,1 2,2 1e7\n", false, "script.txt:1: 'drag' needs at most a day (86400 seconds), not '1e7'"},
        {"wait-object Root/A 86401\n", false, "at most a day (86400 seconds), not '86401'"},
        {"wait-log done @1e9\n", false, "at most a day (86400 seconds), not '@1e9'"},
        {"wait 86400\nexpect-form UIMainForm 86400\nwait-log done @86400\n", true, ""},
        {"", false, "script.txt: the autoplay script has no commands."},
        {"# only a comment\n\n   \n", false, "script.txt: the autoplay script has no commands."},
    };
    for (const Case& c : cases) {
        // A new capture for each case, opened before parsing, keeps a message of an earlier case
        // from satisfying this one.
        LogCapture log;
        // Number checks come in steps. 1e999 is too large for a double and is refused as no
        // number, while 1e308 is finite and fails on the limit of a day. 86400 seconds still pass
        // and 86401 do not. In a log wait "@home" stays part of the text because it is not
        // numeric, but "@nan" is refused as a timeout.
        auto script = AutoplayScript::Parse(c.text, "script.txt");
        EXPECT_EQ(script.has_value(), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.text;
        }
    }
    {
        // A folder (or a FIFO) is not a script: refused, naming it, instead of a run that never ends.
        LogCapture log;
        EXPECT_FALSE(AutoplayScript::Load("/tmp"));
        EXPECT_TRUE(log.Contains("Can not read autoplay script '/tmp': not a regular file"));
    }
    {
        // A "#" inside a word is text: the timeout after it is kept.
        auto hashed = AutoplayScript::Parse("wait-log item#3 ready @2 # the last one\n", "s");
        ASSERT_TRUE(hashed);
        ASSERT_EQ(hashed->Commands().size(), 1u);
        // The "@2" stays among the arguments as plain text, and the "#" that starts a word cuts
        // off the rest of the line.
        EXPECT_EQ(hashed->Commands()[0].args, (std::vector<std::string>{"item#3", "ready", "@2"}));
    }
    auto script = AutoplayScript::Parse("wait 1\ntap Root/Button\nquit 0\n", "s");
    ASSERT_TRUE(script);
    ASSERT_EQ(script->Commands().size(), 3u);
    EXPECT_EQ(script->Commands()[1].line, 2);
    EXPECT_EQ(script->Commands()[1].args[0], "Root/Button");
    // Commands without an argument.
    auto bare = AutoplayScript::Parse("check-layout\nquit\n", "s");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Commands().size(), 2u);
}

TEST(AutoplayScript, WaitsExpectationsAndQuitDriveTheLoop) {
    MainLoop loop;
    World::Instance().Attach(loop);
    GameObject* root = GameObject::Create("Root", nullptr, true);
    GameObject* child = GameObject::Create("Later", root->transform(), true);
    // Starts inactive, so the object wait has to hold until the handler below switches it on.
    child->SetActive(false);
    auto script = AutoplayScript::Parse(
        "wait-frames 3\n"
        "wait-log the door opens @2\n"
        "wait-object Root/Later 2\n"
        "quit 5\n",
        "s");
    ASSERT_TRUE(script);
    bool shown = false;
    // Plays the part of the game: the awaited log line comes in frame 10 and the object appears in
    // frame 20, both after the waits for them have begun.
    loop.AddPhaseHandler(FramePhase::Update, "door", [&](const FrameTime& t) {
        if (t.frameCount == 10) Log::Info("the door opens now");
        if (t.frameCount == 20 && !shown) {
            child->SetActive(true);
            shown = true;
        }
    });
    script->Attach(loop, {});
    // The loop hands back the number given to the quit command.
    EXPECT_EQ(loop.Run(600), 5);
    EXPECT_TRUE(script->Finished());
    // Ending before frame 20 would mean that the inactive object had already satisfied the wait.
    EXPECT_GE(loop.Time().frameCount, 20);
    // The world is a shared instance that outlives the test, so it must let go of the local loop
    // before that is destroyed.
    World::Instance().Detach();
    World::Instance().Reset();
}

TEST(AutoplayScript, ATimeoutFailsWithCodeThree) {
    MainLoop loop;
    World::Instance().Attach(loop);
    auto script = AutoplayScript::Parse("wait-object Nowhere/Button 0.5\nquit 0\n", "s");
    ASSERT_TRUE(script);
    LogCapture log;
    script->Attach(loop, {});
    // A timed-out wait ends the run with 3; had the script gone on to its second command, the
    // result would be 0.
    EXPECT_EQ(loop.Run(600), 3);
    // The error names the script and the line of the command that failed.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "s:1: autoplay 'wait-object' failed"));
    World::Instance().Detach();
    World::Instance().Reset();
}
