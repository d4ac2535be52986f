/*
 * Tests the runner that resumes coroutines from the frames of a main loop. A virtual clock moves
 * 0.1 seconds per step, so the frame in which a wait ends can be worked out by hand. The sample
 * routines write a mark at each resumption, and the tests compare the whole list, which fixes both
 * the frame and the order. Covered are the kinds of wait, stopping by id or by owner, child
 * routines and exceptions.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/CoroutineRunner.h"
#include "platform/core/MainLoop.h"

namespace {

// Each resumption writes "tag@frame" (frame = the loop's frame index, or "-" between frames).
struct Trace {
    plat::MainLoop* loop;
    std::vector<std::string> lines;
    void Mark(const std::string& tag) {
        lines.push_back(tag + "@" + (loop->InFrame() ? std::to_string(loop->Time().frameCount) : "-"));
    }
};

class CoroutineTest : public ::testing::Test {
protected:
    // The loop is declared before the runner, so it exists when the runner binds to it and is
    // destroyed after it.
    CoroutineTest() : loop(plat::MainLoop::ClockMode::Virtual, 0.1f), runner(loop) { trace.loop = &loop; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Step();
    }
    plat::MainLoop loop;
    plat::CoroutineRunner runner;
    Trace trace;
    // Owners are told apart by address; the values of these ints play no part.
    int owner = 0, otherOwner = 0;
};

plat::Coroutine Frames3(Trace* t) {
    t->Mark("start");
    co_await plat::NextFrame{};
    t->Mark("a");
    co_await plat::NextFrame{};
    t->Mark("b");
}

TEST_F(CoroutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
    int id = runner.Start(&owner, Frames3(&trace));
    EXPECT_GT(id, 0);
    // Starting runs the routine up to its first wait before returning, here outside a frame.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start@-"}));
    // The routine ends in frame 1; the third step shows that nothing more is written.
    Frames(3);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start@-", "a@0", "b@1"}));
    EXPECT_FALSE(runner.IsRunning(id));
    EXPECT_EQ(runner.Count(), 0);
}

TEST_F(CoroutineTest, AWaitStartedDuringAFrameNeverResumesInThatSameFrame) {
    // Started from the Update phase, which runs before the coroutine phase of the same frame.
    loop.AddPhaseHandler(plat::FramePhase::Update, "starter", [&](const plat::FrameTime& t) {
        // The mark "start" falls in frame 2, and the first resumption must wait for frame 3.
        if (t.frameCount == 2) runner.Start(&owner, Frames3(&trace));
    });
    Frames(5);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"start@2", "a@3", "b@4"}));
}

plat::Coroutine Timed(Trace* t, float game, float real) {
    co_await plat::WaitForSeconds{game};
    t->Mark("game");
    // This wait is measured from the moment the first one ended, not from the start of the
    // routine.
    co_await plat::WaitForSecondsRealtime{real};
    t->Mark("real");
}

struct TimedCase {
    const char* name;
    float timeScale;
    float game, real;
    std::vector<std::string> expected;  // after 12 frames of 0.1 s
};

class CoroutineTimed : public CoroutineTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(CoroutineTimed, GameWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    const auto& c = GetParam();
    loop.SetTimeScale(c.timeScale);
    runner.Start(&owner, Timed(&trace, c.game, c.real));
    Frames(12);
    EXPECT_EQ(trace.lines, c.expected);
}

// At half speed a frame adds 0.05 seconds of game time, so 0.25 is reached in frame 4; the real
// wait then takes three full frames and ends in frame 7. When frozen, the game wait never ends, so
// the real wait behind it never begins.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoroutineTimed,
    ::testing::Values(
        // Game time reaches 0.25 in frame 2 (0.3 s); real 0.25 more from 0.0 at suspension... after frame 2.
        TimedCase{"NormalSpeed", 1.0f, 0.25f, 0.25f, {"game@2", "real@5"}},
        TimedCase{"HalfSpeed", 0.5f, 0.25f, 0.25f, {"game@4", "real@7"}},
        TimedCase{"Frozen", 0.0f, 0.25f, 0.25f, {}},
        // A zero wait still yields one frame.
        TimedCase{"ZeroWaits", 1.0f, 0.0f, 0.0f, {"game@0", "real@1"}}),
    [](const auto& info) { return std::string(info.param.name); });

plat::Coroutine Until(Trace* t, const bool* flag) {
    // Reads the flag through a pointer, so the caller's variable must outlive the routine.
    co_await plat::WaitUntil{[flag] { return *flag; }};
    t->Mark("until");
}

TEST_F(CoroutineTest, WaitUntilResumesAtTheFirstFrameThePredicateHolds) {
    bool flag = true;  // already true: still waits for the next frame
    runner.Start(&owner, Until(&trace, &flag));
    EXPECT_TRUE(trace.lines.empty());
    Frames(1);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"until@0"}));
    flag = false;
    runner.Start(&owner, Until(&trace, &flag));
    // Frames 1 to 3 pass with the flag down; it goes up before frame 4.
    Frames(3);
    flag = true;
    Frames(1);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"until@0", "until@4"}));
}

plat::Coroutine EndOfFrame(Trace* t) {
    co_await plat::WaitForEndOfFrame{};
    t->Mark("end");
    co_await plat::WaitForEndOfFrame{};
    t->Mark("end2");
}

TEST_F(CoroutineTest, EndOfFrameResumesAfterRendering) {
    loop.AddPhaseHandler(plat::FramePhase::Render, "draw",
                         [&](const plat::FrameTime&) { trace.Mark("draw"); });
    loop.AddPhaseHandler(plat::FramePhase::Update, "starter", [&](const plat::FrameTime& t) {
        if (t.frameCount == 0) runner.Start(&owner, EndOfFrame(&trace));
    });
    Frames(2);
    // Unlike a wait for the next frame, the first wait ends in the frame it began in, once drawing
    // is done. The second begins at the end of frame 0 and so has to last until the end of frame
    // 1.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"draw@0", "end@0", "draw@1", "end2@1"}));
}

plat::Coroutine Forever(Trace* t, const char* tag) {
    for (;;) {
        t->Mark(tag);
        co_await plat::NextFrame{};
    }
}

TEST_F(CoroutineTest, StopEndsOneRoutineAndStopAllEndsEveryRoutineOfItsOwner) {
    int a = runner.Start(&owner, Forever(&trace, "a"));
    runner.Start(&owner, Forever(&trace, "b"));
    runner.Start(&otherOwner, Forever(&trace, "c"));
    EXPECT_EQ(runner.Count(&owner), 2);
    EXPECT_TRUE(runner.Stop(a));
    // The id is no longer running, so a second stop reports false.
    EXPECT_FALSE(runner.Stop(a));
    Frames(1);
    runner.StopAll(&owner);
    EXPECT_EQ(runner.Count(&owner), 0);
    Frames(1);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"a@-", "b@-", "c@-", "b@0", "c@0", "c@1"}));
    EXPECT_EQ(runner.Count(&otherOwner), 1);
}

plat::Coroutine StopsItsOwner(Trace* t, plat::CoroutineRunner* runner, const void* owner) {
    t->Mark("before");
    co_await plat::NextFrame{};
    runner->StopAll(owner);  // itself included
    t->Mark("after stop");   // runs on until its next wait
    co_await plat::NextFrame{};
    t->Mark("never");
}

TEST_F(CoroutineTest, ARoutineMayStopItselfAndItsSiblings) {
    runner.Start(&owner, StopsItsOwner(&trace, &runner, &owner));
    runner.Start(&owner, Forever(&trace, "sib"));
    Frames(3);
    // The sibling would have come next in frame 0, but it was stopped before its turn and leaves
    // no second mark.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"before@-", "sib@-", "after stop@0"}));
    EXPECT_EQ(runner.Count(), 0);
}

plat::Coroutine Child(Trace* t) {
    t->Mark("child");
    co_await plat::NextFrame{};
    t->Mark("child done");
}

plat::Coroutine Parent(Trace* t) {
    t->Mark("parent");
    // The child runs to its first wait at once, within the start of the parent.
    co_await Child(t);
    t->Mark("parent done");
}

TEST_F(CoroutineTest, AwaitingAChildRunsItUnderTheSameOwnerAndWaitsForIt) {
    runner.Start(&owner, Parent(&trace));
    EXPECT_EQ(runner.Count(&owner), 2);
    Frames(3);
    // The child ends in frame 0 and the parent goes on one frame later.
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{"parent@-", "child@-", "child done@0", "parent done@1"}));
    // Stopping the owner stops parent and child together.
    runner.Start(&owner, Parent(&trace));
    runner.StopAll(&owner);
    Frames(2);
    // Four marks from the first run plus "parent" and "child" of the second make six; more would
    // mean a stopped routine went on.
    EXPECT_EQ(trace.lines.size(), 6u);
}

plat::Coroutine Throws() {
    co_await plat::NextFrame{};
    // Thrown after the first wait, so the exception comes out of the loop's step and not out of
    // the start.
    throw std::runtime_error("routine failed");
}

TEST_F(CoroutineTest, AnExceptionInARoutineReachesTheLoopAndEndsOnlyThatRoutine) {
    runner.Start(&owner, Throws());
    runner.Start(&owner, Forever(&trace, "f"));
    EXPECT_THROW(loop.Step(), std::runtime_error);
    // The other routine is still registered after the failure.
    EXPECT_EQ(runner.Count(), 1);
}

TEST_F(CoroutineTest, AnEmptyCoroutineIsNotStarted) {
    // An id of 0 means that nothing was started.
    EXPECT_EQ(runner.Start(&owner, plat::Coroutine()), 0);
    EXPECT_EQ(plat::CoroutineRunner::Current(), &runner);
}

}  // namespace
