/*
 * Checks the tween system frame by frame: easing curves, delayed calls, value tweens, loops,
 * sequences and the ways to kill them. Most tests create tweens over local variables, step a
 * virtual-clock loop a known number of frames and compare the values, so 30 frames are exactly
 * half a second of real time. The tween manager is a singleton shared by the tests, which is why
 * the fixture attaches it to a fresh loop and clears its tweens before and after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenOwnerScope.h"

namespace {

using plat::Ease;
using plat::Tween;

// A real loop on the virtual clock (1/60 s per frame) with the tween manager attached.
class TweenLoop : public ::testing::Test {
protected:
    void SetUp() override {
        plat::TweenManager::Instance().AttachTo(loop);
        Tween::KillAll();
    }
    // Tweens hold lambdas that refer to locals of the test body, which are gone by now, so none
    // may survive to be stepped again. The loop is a member and outlives this call, so the manager
    // detaches while it still exists.
    void TearDown() override {
        Tween::KillAll();
        plat::TweenManager::Instance().Detach();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Step();
    }
    // Frames until `seconds` of real time have passed.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }

    plat::MainLoop loop{plat::MainLoop::ClockMode::Virtual, 1.0f / 60.0f};
};

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseFunction, KnownPoints) {
    // InOutQuad squares each half separately: 2 * 0.25^2 = 0.125 at 0.25, and mirrored 1 - 0.125 =
    // 0.875 at 0.75. The Back curves leave the range 0 to 1 on the way, so results must not be
    // clamped. InExpo gives 2^-5 = 0.03125 at 0.5, but its formula would give 2^-10 at 0, so the
    // exact 0 in the table needs a case of its own. Default matches OutQuad at the point tested.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.9f, 0.988125f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InExpo, 0.0f, 0.0f},         {Ease::Default, 0.5f, 0.75f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(plat::EaseFunction::Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
    // Every curve starts at 0 and ends at 1, and input outside [0, 1] is clamped.
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InBack, Ease::OutBack,
                   Ease::OutBounce, Ease::InExpo}) {
        EXPECT_NEAR(plat::EaseFunction::Evaluate(e, 0.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(plat::EaseFunction::Evaluate(e, 1.0f), 1.0f, 1e-6f);
        EXPECT_FLOAT_EQ(plat::EaseFunction::Evaluate(e, 2.0f), plat::EaseFunction::Evaluate(e, 1.0f));
    }
}

TEST_F(TweenLoop, DelayedCallsOnGameAndRealTime) {
    struct Case {
        bool realTime;
        float timeScale;
        int expectedFrame;  // frame after which the call has run; -1 never within 120 frames
    };
    // Game time advances by timeScale / 60 s a frame, so a 0.5 s delay takes 30 frames at scale 1,
    // 60 at scale 0.5 and never elapses at 0. Real time ignores the scale and takes 30 in each
    // case.
    const Case cases[] = {
        {false, 1.0f, 30}, {true, 1.0f, 30},  {false, 0.5f, 60},
        {true, 0.5f, 30},  {false, 0.0f, -1}, {true, 0.0f, 30},
    };
    for (const auto& c : cases) {
        loop.SetTimeScale(c.timeScale);
        int firedAt = -1;
        int frame = 0;
        // The lambda reads the loop counter by reference, so it records the frame being stepped
        // when the call runs.
        Tween::DelayedCall(
            0.5f, [&] { firedAt = frame; }, c.realTime);
        for (frame = 1; frame <= 120 && firedAt < 0; ++frame) loop.Step();
        EXPECT_EQ(firedAt, c.expectedFrame) << "real " << c.realTime << " scale " << c.timeScale;
        // At scale 0 the game-time call is still pending and refers to variables of this
        // iteration, so it must go before they do.
        Tween::KillAll();
    }
    loop.SetTimeScale(1.0f);
}

TEST_F(TweenLoop, TimeScaleZeroFreezesOnlyGameTimeTweens) {
    float game = 0.0f;
    float real = 0.0f;
    Tween::To<float>([&] { return game; }, [&](float v) { game = v; }, 10.0f, 1.0f)->SetEase(Ease::Linear);
    Tween::To<float>([&] { return real; }, [&](float v) { real = v; }, 10.0f, 1.0f)
        ->SetEase(Ease::Linear)
        ->SetUpdate(true);
    Frames(15);
    EXPECT_NEAR(game, 2.5f, 1e-3f);
    EXPECT_NEAR(real, 2.5f, 1e-3f);
    loop.SetTimeScale(0.0f);
    // Half a second passes on the real clock alone: 2.5 + 10 * 0.5 = 7.5, while the game tween
    // stays put.
    Frames(30);
    EXPECT_NEAR(game, 2.5f, 1e-3f);
    EXPECT_NEAR(real, 7.5f, 1e-3f);
    loop.SetTimeScale(1.0f);
    // 45 frames are the 0.75 s the game tween still needs; the real-time one finishes after the
    // first 15 of them.
    Frames(45);
    EXPECT_FLOAT_EQ(game, 10.0f);
    EXPECT_FLOAT_EQ(real, 10.0f);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenLoop, StartsFromValueAtCreationAndSideBySideTweensEachWriteAbsolutes) {
    float value = 4.0f;
    auto first = Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 8.0f, 1.0f);
    first->SetEase(Ease::Linear);
    value = 100.0f;  // changed after creation: the tween still starts from 4
    Frames(30);
    // Halfway from 4 to 8; the 100 written in between is simply overwritten.
    EXPECT_NEAR(value, 6.0f, 1e-3f);

    // Both setters append here, so the last two entries show the order of writes within one frame.
    // Tweens that added their changes would cancel out to 0; absolute writes leave -0.5.
    std::vector<float> writes;
    float shared = 0.0f;
    Tween::To<float>([&] { return shared; },
                     [&](float v) {
                         shared = v;
                         writes.push_back(v);
                     },
                     1.0f, 1.0f)
        ->SetEase(Ease::Linear);
    Tween::To<float>([&] { return shared; },
                     [&](float v) {
                         shared = v;
                         writes.push_back(v);
                     },
                     -1.0f, 1.0f)
        ->SetEase(Ease::Linear);
    Frames(30);
    // Both ran from 0: the first wrote +0.5, the second -0.5 in the same frame; the later one wins.
    ASSERT_GE(writes.size(), 2u);
    EXPECT_NEAR(writes[writes.size() - 2], 0.5f, 1e-3f);
    EXPECT_NEAR(writes.back(), -0.5f, 1e-3f);
}

TEST_F(TweenLoop, SequenceLaysItemsOnOneTimeLine) {
    // The combat text's pop: rise, pause, joined scale up and down, fade, completion.
    float y = 0.0f, scale = 1.0f, alpha = 1.0f;
    std::vector<std::string> log;
    auto seq = Tween::Sequence();
    seq->Append(
        Tween::To<float>([&] { return y; }, [&](float v) { y = v; }, 0.7f, 0.2f)->SetEase(Ease::Linear));
    seq->AppendInterval(0.1f);
    // Join starts together with the item appended last, here the pause at 0.2 s. It runs to 0.35
    // s, past the pause's end at 0.3 s, so the next append begins at 0.35 s.
    seq->Join(Tween::To<float>([&] { return scale; }, [&](float v) { scale = v; }, 1.2f, 0.15f)
                  ->SetEase(Ease::OutQuad));
    seq->Append(Tween::To<float>([&] { return scale; }, [&](float v) { scale = v; }, 1.0f, 0.15f)
                    ->SetEase(Ease::InQuad)
                    ->OnComplete([&] { log.push_back("scaled"); }));
    seq->Append(Tween::To<float>([&] { return alpha; }, [&](float v) { alpha = v; }, 0.0f, 0.7f)
                    ->SetEase(Ease::Linear));
    // Placed by absolute time, so it neither moves nor lengthens the items around it.
    seq->InsertCallback(0.25f, [&] { log.push_back("mid"); });
    seq->OnComplete([&] { log.push_back("done"); });
    // Rise 0.2 + joined scale 0.15 + scale back 0.15 + fade 0.7 = 1.2; the pause adds nothing
    // because the joined tween outlasts it.
    EXPECT_NEAR(seq->Duration(), 1.2f, 1e-5f);

    Frames(12);  // 0.2 s
    EXPECT_NEAR(y, 0.7f, 1e-3f);
    // The joined scale starts at this very moment, so it has not moved yet.
    EXPECT_FLOAT_EQ(scale, 1.0f);
    Frames(9);  // 0.35 s: top of the pop
    EXPECT_NEAR(scale, 1.2f, 1e-3f);
    EXPECT_EQ(log, (std::vector<std::string>{"mid"}));
    Frames(9);  // 0.5 s: back to 1, the second scale tween started from 1.2, not from its creation value
    EXPECT_NEAR(scale, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    Frames(21);  // 0.85 s
    // The fade began at 0.5 s, so 0.35 s of its 0.7 s have passed.
    EXPECT_NEAR(alpha, 0.5f, 1e-2f);
    Frames(22);  // 1.2 s, and one frame for rounding
    EXPECT_FLOAT_EQ(alpha, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "scaled", "done"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenLoop, LoopsRestartYoyoAndEndless) {
    struct Case {
        int loops;
        Tween::LoopType type;
        float endValue;
        int steps;  // step completions after 2.0 s
        bool completes;
    };
    // One loop lasts 0.5 s, so three end at 1.5 s and the endless tween completes four steps in 2
    // s. Yoyo runs each second loop backwards: an even count ends at the start value 0, an odd one
    // at 1.
    const Case cases[] = {
        {3, Tween::LoopType::Restart, 1.0f, 3, true},
        {2, Tween::LoopType::Yoyo, 0.0f, 2, true},
        {3, Tween::LoopType::Yoyo, 1.0f, 3, true},
        {-1, Tween::LoopType::Restart, 0.0f, 4, false},
    };
    for (const auto& c : cases) {
        float v = 0.0f;
        int steps = 0;
        bool completed = false;
        auto t = Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
                     ->SetEase(Ease::Linear)
                     ->SetLoops(c.loops, c.type)
                     ->OnStepComplete([&] { ++steps; })
                     ->OnComplete([&] { completed = true; });
        Seconds(2.0);
        EXPECT_EQ(steps, c.steps) << "loops " << c.loops;
        EXPECT_EQ(completed, c.completes) << "loops " << c.loops;
        // The endless tween stands right on a loop boundary after 2 s, where its value could be
        // either end, so it is not compared.
        if (c.completes) {
            EXPECT_FLOAT_EQ(v, c.endValue) << "loops " << c.loops;
        }
        EXPECT_EQ(t->IsActive(), !c.completes);
        // The endless tween still refers to this iteration's variables.
        Tween::KillAll();
    }
}

TEST_F(TweenLoop, YoyoLoopGoesBackAndForth) {
    // The tutorial arrow: +20 over 0.5 s, back and forth forever.
    float y = 100.0f;
    Tween::To<float>([&] { return y; }, [&](float v) { y = v; }, 120.0f, 0.5f)
        ->SetEase(Ease::Linear)
        ->SetLoops(-1, Tween::LoopType::Yoyo);
    Frames(30);
    EXPECT_NEAR(y, 120.0f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(y, 110.0f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(y, 100.0f, 1e-3f);
    // The third leg climbs again, so both turning points, at 120 and at 100, have been passed.
    Frames(15);
    EXPECT_NEAR(y, 110.0f, 1e-3f);
}

TEST_F(TweenLoop, KillByIdTargetAndCompletion) {
    int targetA = 0, targetB = 0;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::vector<std::string> log;
    Tween::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f)
        ->SetTarget(&targetA)
        ->SetId("badge")
        ->OnKill([&] { log.push_back("a killed"); });
    Tween::To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f)
        ->SetTarget(&targetB)
        ->OnComplete([&] { log.push_back("b complete"); })
        ->OnKill([&] { log.push_back("b killed"); });
    // A numeric id is also found by its text form, as the lookup of "7" below shows.
    Tween::To<float>([&] { return c; }, [&](float v) { c = v; }, 1.0f, 1.0f)->SetId(7);
    Frames(6);
    EXPECT_EQ(Tween::Kill("badge"), 1);
    EXPECT_EQ(Tween::Kill("badge"), 0);
    // Passing true finishes the tween first: the end value is written and the completion callback
    // runs before the kill callback. The plain kill by id above leaves the value where it was and
    // reports the kill alone.
    EXPECT_EQ(Tween::KillTarget(&targetB, true), 1);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a killed", "b complete", "b killed"}));
    float aAtKill = a;
    EXPECT_TRUE(Tween::IsTweening("7"));
    EXPECT_EQ(Tween::Kill(7), 1);
    // Longer than the time the killed tweens had left, so a survivor would have reached 1.
    Frames(60);
    EXPECT_FLOAT_EQ(a, aAtKill);
    EXPECT_LT(c, 1.0f);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenLoop, KillTargetReachesSequencesHoldingIt) {
    int target = 0;
    float v = 0.0f;
    auto seq = Tween::Sequence();
    seq->Append(Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)->SetTarget(&target));
    // The target was set on the child, not on the sequence; the kill takes the whole sequence and
    // counts it once.
    EXPECT_EQ(Tween::KillTarget(&target), 1);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenLoop, DestroyedTargetIsNeverWrittenAndFiresNothing) {
    // Stands for the life of the target object. The check given to SetTarget holds its own shared
    // pointer, so it can still be asked after the object is said to be dead.
    auto alive = std::make_shared<bool>(true);
    float v = 0.0f;
    int writesAfterDeath = 0;
    bool completed = false;
    Tween::To<float>([&] { return v; },
                     [&](float x) {
                         v = x;
                         if (!*alive) ++writesAfterDeath;
                     },
                     1.0f, 0.5f)
        ->SetTarget(alive.get(), [alive] { return *alive; })
        ->OnComplete([&] { completed = true; });
    // The same object inside a sequence: the sequence goes on, the dead child is skipped.
    float other = 0.0f;
    auto seq = Tween::Sequence();
    seq->Append(Tween::To<float>([&] { return v; },
                                 [&](float x) {
                                     v = x;
                                     if (!*alive) ++writesAfterDeath;
                                 },
                                 2.0f, 0.5f)
                    ->SetTarget(alive.get(), [alive] { return *alive; }));
    seq->Join(Tween::To<float>([&] { return other; }, [&](float x) { other = x; }, 1.0f, 0.5f));
    bool seqDone = false;
    seq->OnComplete([&] { seqDone = true; });
    Frames(10);
    *alive = false;
    // 50 frames in all pass the 30 that both half-second tweens need, so a tween that ignored the
    // dead target would have written and completed by now.
    Frames(40);
    EXPECT_EQ(writesAfterDeath, 0);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(seqDone);
    EXPECT_FLOAT_EQ(other, 1.0f);
    // The tween with the dead target must be dropped as well, not merely paused.
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenLoop, OwnerCancellationCoversChainedCalls) {
    int battle = 0, screen = 0;
    std::vector<std::string> log;
    {
        plat::TweenOwnerScope scope(&battle);
        // A chain: the second call is made inside the first one's callback and stays owned by the battle.
        Tween::DelayedCall(
            0.1f,
            [&] {
                log.push_back("turn");
                // This runs from the loop after the scope has closed, so the owner has to come
                // from the tween whose callback is running.
                Tween::DelayedCall(
                    0.5f, [&] { log.push_back("stale"); }, true);
            },
            true);
        Tween::Float(0.0f, 1.0f, 2.0f, [&](float) {});
    }
    // Created outside the scope, so it has no owner from there and gets one explicitly.
    Tween::DelayedCall(0.3f, [&] { log.push_back("screen"); })->SetOwner(&screen);
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"turn"}));
    // After 10 frames the first call has run and is finished. The two left are the chained call it
    // made and the 2 s float tween.
    EXPECT_EQ(Tween::KillOwner(&battle), 2);
    Frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"turn", "screen"}));
    // Neither the closed scope nor the callbacks run since may leave an owner behind for later
    // tweens.
    EXPECT_EQ(plat::TweenOwnerScope::Current(), nullptr);
}

TEST_F(TweenLoop, ValueTweensHandEachStepToTheCallback) {
    std::vector<int> ints;
    float lastFloat = -1.0f;
    Tween::Int(0, 10, 1.0f, [&](int v) { ints.push_back(v); })->SetEase(Ease::Linear);
    Tween::Float(2.0f, 4.0f, 1.0f, [&](float v) { lastFloat = v; })->SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(lastFloat, 3.0f, 1e-3f);
    EXPECT_EQ(ints.back(), 5);
    Frames(30);
    EXPECT_EQ(ints.back(), 10);
    EXPECT_FLOAT_EQ(lastFloat, 4.0f);
    // Repeats are allowed, since 60 frames share just 11 whole numbers, but a step back is not.
    for (std::size_t i = 1; i < ints.size(); ++i) EXPECT_LE(ints[i - 1], ints[i]);
}

TEST_F(TweenLoop, CallbacksMayKillAndCreateTweens) {
    float v = 0.0f;
    int created = 0;
    // Due at 1 s but killed at about 0.1 s; the 90 frames below run past its time to prove that it
    // stays silent.
    plat::TweenHandle other = Tween::DelayedCall(1.0f, [&] { ADD_FAILURE() << "killed call ran"; });
    Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f)->OnComplete([&] {
        // The kill and the new call both happen while the manager is stepping its tweens, so its
        // list must tolerate changes during the walk.
        other->Kill();
        Tween::DelayedCall(0.1f, [&] { ++created; });
    });
    Frames(90);
    EXPECT_EQ(created, 1);
    // The handle can still be asked after its tween was killed.
    EXPECT_FALSE(other->IsActive());
}

TEST_F(TweenLoop, ZeroDurationAndDelay) {
    float v = 0.0f;
    bool done = false;
    Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 5.0f, 0.0f)->OnComplete([&] {
        done = true;
    });
    // With no duration there is no fraction to interpolate, so a single step must write the end
    // value and complete.
    Frames(1);
    EXPECT_FLOAT_EQ(v, 5.0f);
    EXPECT_TRUE(done);

    float w = 0.0f;
    Tween::To<float>([&] { return w; }, [&](float x) { w = x; }, 1.0f, 0.5f)
        ->SetDelay(0.5f)
        ->SetEase(Ease::Linear);
    // These 30 frames use up the delay exactly; the next 15 are 0.25 s of the 0.5 s duration,
    // hence 0.5.
    Frames(30);
    EXPECT_NEAR(w, 0.0f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(w, 0.5f, 1e-3f);
}

}  // namespace
