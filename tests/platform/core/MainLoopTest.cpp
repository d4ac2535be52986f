/*
 * Drives MainLoop with small handlers that record what they saw, and checks the order, timing and
 * lifetime rules of a frame. Handlers belong to a phase, and changes to the handler set made
 * inside a frame wait for the next one. Most tests call Step by hand to look at the state between
 * frames; one uses Run to see the loop end on its own.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/MainLoop.h"

using plat::FramePhase;
using plat::FrameTime;
using plat::MainLoop;

// Registration is deliberately out of order. The phase decides first, then the number given last,
// lowest first, so -5 runs before 10.
TEST(MainLoop, PhasesRunInFixedOrderAndByOrderWithinAPhase) {
    MainLoop loop;
    std::vector<std::string> seen;
    loop.AddPhaseHandler(FramePhase::Render, "render", [&](const FrameTime&) { seen.push_back("render"); });
    loop.AddPhaseHandler(
        FramePhase::Modules, "late", [&](const FrameTime&) { seen.push_back("modules-late"); }, 10);
    loop.AddPhaseHandler(
        FramePhase::Modules, "early", [&](const FrameTime&) { seen.push_back("modules-early"); }, -5);
    loop.AddPhaseHandler(FramePhase::Input, "input", [&](const FrameTime&) { seen.push_back("input"); });
    loop.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"input", "modules-early", "modules-late", "render"}));
}

TEST(MainLoop, VirtualClockAndTimeScale) {
    // The virtual clock advances exactly 0.5 s per step whatever the real time, so the sums below
    // are predictable.
    MainLoop loop(MainLoop::ClockMode::Virtual, 0.5f);
    FrameTime last;
    loop.AddPhaseHandler(FramePhase::Update, "t", [&](const FrameTime& t) { last = t; });
    loop.Step();
    EXPECT_FLOAT_EQ(last.elapsed, 0.5f);
    EXPECT_FLOAT_EQ(last.realElapsed, 0.5f);
    // A scale of 0 stops game time but not real time. After two steps time is 0.5 + 0 and realTime
    // is 0.5 + 0.5; the second frame sees a count of 1, since counting starts at 0.
    loop.SetTimeScale(0.0f);
    loop.Step();
    EXPECT_FLOAT_EQ(last.elapsed, 0.0f);
    EXPECT_FLOAT_EQ(last.realElapsed, 0.5f);
    EXPECT_DOUBLE_EQ(last.time, 0.5);
    EXPECT_DOUBLE_EQ(last.realTime, 1.0);
    EXPECT_EQ(last.frameCount, 1);
}

TEST(MainLoop, HandlersAddedOrRemovedDuringAFrameTakeEffectSafely) {
    MainLoop loop;
    int added = 0, self = 0;
    int selfHandle = 0;
    // The handle is captured by reference because it is assigned only after the lambda has been
    // made; the handler reads it during Step, when it is set.
    selfHandle = loop.AddPhaseHandler(FramePhase::Update, "self", [&](const FrameTime&) {
        ++self;
        loop.RemovePhaseHandler(selfHandle);
        loop.AddPhaseHandler(FramePhase::Update, "added", [&](const FrameTime&) { ++added; });
    });
    loop.Step();
    EXPECT_EQ(self, 1);
    // The handler added in the running phase must not run in that same frame, or one that keeps
    // adding handlers could prolong a frame without end.
    EXPECT_EQ(added, 0);
    loop.Step();
    EXPECT_EQ(self, 1);
    EXPECT_EQ(added, 1);
}

TEST(MainLoop, RunStopsOnQuitWithItsCodeAndPostedActionsRunNextFrame) {
    MainLoop loop;
    int frames = 0;
    bool posted = false;
    loop.AddPhaseHandler(FramePhase::Update, "count", [&](const FrameTime&) {
        // The action is posted in frame 3 and runs in frame 4, where it asks to quit. That frame
        // still completes its Update, so the count ends at 4.
        if (++frames == 3)
            loop.Post([&] {
                posted = true;
                loop.RequestQuit(7);
            });
    });
    EXPECT_EQ(loop.Run(100), 7);
    EXPECT_TRUE(posted);
    EXPECT_EQ(frames, 4);
}

TEST(MainLoop, AThrowingHandlerLeavesTheLoopUsable) {
    plat::MainLoop loop;
    int after = 0;
    bool thrown = false;
    loop.AddPhaseHandler(plat::FramePhase::Update, "boom", [&](const plat::FrameTime&) {
        // The flag limits the failure to the first frame, so the second step can run normally.
        if (!thrown) {
            thrown = true;
            // Added during the failing frame: must still start with the next one.
            loop.AddPhaseHandler(plat::FramePhase::LateUpdate, "late",
                                 [&](const plat::FrameTime&) { ++after; });
            throw std::runtime_error("handler failed");
        }
    });
    EXPECT_THROW(loop.Step(), std::runtime_error);
    // The exception must not leave the loop marked as inside a frame, and the failed frame still
    // counts. The handler added before the throw is kept and runs exactly once, in the next step.
    EXPECT_FALSE(loop.InFrame());
    EXPECT_EQ(loop.Time().frameCount, 1);
    loop.Step();
    EXPECT_EQ(after, 1);
}
