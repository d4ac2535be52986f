/*
 * Tests how animations play on tracks, how skeleton data is parsed, and how the component ties
 * both to game time. The playback tests share one parsed skeleton, drive an AnimationState by hand
 * in small fixed steps, and count or record the signals it sends, so expected results follow from
 * the durations in the JSON. The component tests go through the main loop with a virtual clock
 * instead, where time scale and active state decide whether the animation moves. Signals are bound
 * to an owner, and that owner is also what unbinds them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"

namespace {

using namespace plat;

// The durations and event times here are what the expected counts below are worked out from, so
// changing one means working those out again. The attack lists its events out of time order, which
// lets a test see that they fire by time.
const char* const kUnit = R"({
  "name": "unit", "color": "#ff8000", "bounds": [-0.5, 0, 1, 2],
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1, "y": 0, "rotation": 90},
            {"name": "gun", "parent": "arm", "x": 2, "y": 0}],
  "slots": [{"name": "bullet", "bone": "gun"}],
  "skins": ["default", "01", "03"],
  "animations": [
    {"name": "idle", "duration": 0.5},
    {"name": "attack", "duration": 1.0, "events": [{"name": "attack", "time": 0.5}, {"name": "swing", "time": 0.2}]},
    {"name": "hit", "duration": 0.4},
    {"name": "flash", "duration": 0}
  ]})";

// Parsed once, on first use, and then shared by the tests. The data is const, so no test can
// change it for another.
std::shared_ptr<const SkeletonData> Unit() {
    static auto data = SkeletonData::Parse(kUnit, "unit.json");
    return data;
}

// Everything one entry and the state said, in order.
struct Recorder {
    std::vector<std::string> log;
    // The handlers keep a pointer to this recorder, so it must stay in place while the state is
    // played.
    void Watch(AnimationState& s) {
        s.Start.Bind(this, [this](TrackEntry& e) { log.push_back("start " + e.name()); });
        s.Complete.Bind(this, [this](TrackEntry& e) { log.push_back("complete " + e.name()); });
        s.Interrupt.Bind(this, [this](TrackEntry& e) { log.push_back("interrupt " + e.name()); });
        s.End.Bind(this, [this](TrackEntry& e) { log.push_back("end " + e.name()); });
        s.Event.Bind(this, [this](TrackEntry& e, const SkeletonEvent& ev) {
            log.push_back("event " + ev.name + "@" +
                          std::to_string(static_cast<int>(std::lround(e.trackTime() * 10))));
        });
    }
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }
};

// Rounds the number of steps instead of cutting it off: 0.6 / 0.05 can come out just under 12 in
// floating point, and truncation would then lose the last step.
void Play(AnimationState& s, double seconds, float step = 0.05f) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / step)); i < n; ++i) s.Update(step);
}

TEST(AnimationState, CompletionRules) {
    struct Case {
        const char* name;
        const char* animation;
        bool loop;
        float stateScale;
        float entryScale;
        // Looping cases stop a little past a loop end, so float error cannot change the count.
        // Idle lasts 0.5, so 2.2 seconds pass the ends at 0.5, 1.0, 1.5 and 2.0. With the entry at
        // double speed, 1.05 seconds play 2.1 and give the same 4.
        double seconds;
        int completes;
    };
    const Case cases[] = {
        {"non-looping completes exactly once", "attack", false, 1, 1, 3.0, 1},
        {"looping completes at every loop end", "idle", true, 1, 1, 2.2, 4},
        {"state time scale 0 freezes", "idle", true, 0, 1, 2.0, 0},
        {"entry time scale 0 freezes", "attack", false, 1, 0, 2.0, 0},
        {"entry time scale 2 doubles", "idle", true, 1, 2, 1.05, 4},
        {"state time scale 2 doubles", "attack", false, 2, 1, 0.55, 1},
        {"not yet at the end", "attack", false, 1, 1, 0.9, 0},
        {"zero-length non-looping", "flash", false, 1, 1, 1.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationState s(Unit());
        s.SetTimeScale(c.stateScale);
        int entryCompletes = 0;
        auto e = s.SetAnimation(0, c.animation, c.loop);
        ASSERT_TRUE(e);
        e->SetTimeScale(c.entryScale);
        // The address of the counter serves as the owner of the handler.
        e->Complete.Bind(&entryCompletes, [&](TrackEntry&) { ++entryCompletes; });
        Recorder r;
        r.Watch(s);
        Play(s, c.seconds);
        EXPECT_EQ(entryCompletes, c.completes);
        // The same completions must arrive through the state's own signal as through the entry's.
        EXPECT_EQ(r.Count(std::string("complete ") + c.animation), c.completes);
    }
}

TEST(AnimationState, ReplacedEntryInterruptsInsteadOfCompleting) {
    AnimationState s(Unit());
    Recorder r;
    r.Watch(s);
    auto attack = s.SetAnimation(0, "attack", false);
    int attackCompletes = 0, attackInterrupts = 0;
    attack->Complete.Bind(&r, [&](TrackEntry&) { ++attackCompletes; });
    attack->Interrupt.Bind(&r, [&](TrackEntry&) { ++attackInterrupts; });
    // Stops at 0.6 of an attack that lasts 1.0, so it is replaced before it can complete.
    Play(s, 0.6);
    s.SetAnimation(0, "idle", true);
    Play(s, 1.0);
    EXPECT_EQ(attackCompletes, 0);
    EXPECT_EQ(attackInterrupts, 1);
    EXPECT_TRUE(attack->hasEnded());
    EXPECT_EQ(r.log.front(), "start attack");
    EXPECT_EQ(r.Count("interrupt attack"), 1);
    EXPECT_EQ(r.Count("end attack"), 1);
    // Idle lasts 0.5, so one second holds two loop ends, the second of them on the last step.
    EXPECT_EQ(r.Count("complete idle"), 2);
}

TEST(AnimationState, EventsFireAtTheirTimesEveryLoop) {
    AnimationState s(Unit());
    Recorder r;
    r.Watch(s);
    s.SetAnimation(0, "attack", true);
    Play(s, 2.0, 0.1f);
    std::vector<std::string> events;
    for (const auto& l : r.log) {
        // rfind with position 0 tests for a prefix. Start lines are left out, so only events and
        // loop ends are compared.
        if (l.rfind("event", 0) == 0 || l.rfind("complete", 0) == 0) events.push_back(l);
    }
    // Sorted by time within each loop; a loop end comes before the next loop's events.
    EXPECT_EQ(events, (std::vector<std::string>{"event swing@2", "event attack@5", "complete attack",
                                                "event swing@12", "event attack@15", "complete attack"}));
}

TEST(AnimationState, QueuedEntryFollowsAndHandlersMayReplaceFromInside) {
    AnimationState s(Unit());
    Recorder r;
    r.Watch(s);
    // The unit's hit: "hit" once, then "idle" loops.
    s.SetAnimation(0, "hit", false);
    // With a delay of 0, idle starts when the hit ends at 0.4, so it is already current after 0.5
    // seconds.
    auto idle = s.AddAnimation(0, "idle", true, 0.0f);
    Play(s, 0.5);
    EXPECT_EQ(s.GetCurrent(0), idle);
    // The order matters to handlers: the old entry completes, is interrupted and ends before the
    // new one starts.
    EXPECT_EQ(r.log, (std::vector<std::string>{"start hit", "complete hit", "interrupt hit", "end hit",
                                               "start idle"}));
    // A completion handler that sets the next animation (the attack state machine does this).
    r.log.clear();
    auto attack = s.SetAnimation(0, "attack", false);
    // The handler replaces the entry whose signal is still being sent, so the state has to cope
    // with its track changing in the middle of an update.
    attack->Complete.Bind(&r, [&](TrackEntry&) { s.SetAnimation(0, "idle", true); });
    // The attack takes 1.0 and leaves 0.6 for idle, which is enough for one loop of 0.5 but not
    // for two.
    Play(s, 1.6);
    EXPECT_EQ(s.GetCurrent(0)->name(), "idle");
    EXPECT_EQ(r.Count("complete attack"), 1);
    EXPECT_EQ(r.Count("complete idle"), 1);
}

TEST(AnimationState, DelaysClearingAndUnknownNames) {
    AnimationState s(Unit());
    Recorder r;
    r.Watch(s);
    auto e = s.AddAnimation(1, "hit", false, 0.5f);  // an empty track: a delay from now
    // 0.45 is still short of the delay of 0.5; the 0.1 that follows passes it.
    Play(s, 0.45);
    EXPECT_TRUE(r.log.empty());
    Play(s, 0.1);
    EXPECT_EQ(r.log, (std::vector<std::string>{"start hit"}));
    s.ClearTracks();
    EXPECT_EQ(r.log.back(), "end hit");
    EXPECT_EQ(s.GetCurrent(1), nullptr);
    Play(s, 1.0);
    // A cleared entry ends without completing, however long the state plays on.
    EXPECT_EQ(r.Count("complete hit"), 0);

    LogCapture capture;
    // An unknown name gives null and a logged error that names it, so callers have to check the
    // result before using the entry.
    EXPECT_EQ(s.SetAnimation(0, "nope", false), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "nope"));
}

TEST(SkeletonSignal, OwnersBindAndUnbind) {
    struct Owner {
        int events = 0;
        void OnEvent(TrackEntry&, const SkeletonEvent&) { ++events; }
    } a, b;
    AnimationState s(Unit());
    EXPECT_TRUE(s.Event.Bind(&a, &Owner::OnEvent));
    // A binding is known by owner and member together. The refused repeat leaves one binding, so
    // the count below is 1 and not 2.
    EXPECT_FALSE(s.Event.Bind(&a, &Owner::OnEvent));  // the same member of the same owner
    EXPECT_TRUE(s.Event.Bind(&b, &Owner::OnEvent));
    s.SetAnimation(0, "attack", false);
    // Passes the swing at 0.2 but not the attack event at 0.5, so each bound owner has heard one
    // event.
    Play(s, 0.3);
    EXPECT_EQ(a.events, 1);
    s.Event.Unbind(&a, &Owner::OnEvent);
    Play(s, 0.3);
    EXPECT_EQ(a.events, 1);
    // By 0.6 the attack event has fired too. Only b hears it, so unbinding a has left the other
    // owner's binding alone.
    EXPECT_EQ(b.events, 2);
}

TEST(SkeletonData, ParsesAndRejects) {
    auto data = Unit();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->animations().front().name, "idle");
    ASSERT_TRUE(data->FindAnimation("attack"));
    EXPECT_FLOAT_EQ(data->FindAnimation("attack")->duration, 1.0f);
    EXPECT_EQ(data->FindAnimation("walk"), nullptr);
    // The hex pair 80 is 128, so green is 128 / 255. A colour without an alpha pair is opaque.
    EXPECT_EQ(data->color(), Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));

    struct Bad {
        const char* what;
        const char* json;
    };
    const Bad bad[] = {
        {"not JSON", "{"},
        {"unknown parent", R"({"bones": [{"name": "a", "parent": "b"}]})"},
        {"slot on no bone", R"({"slots": [{"name": "s", "bone": "x"}]})"},
        {"duplicate animation", R"({"animations": [{"name": "a"}, {"name": "a"}]})"},
        {"bad bounds", R"({"bounds": [1, 2]})"},
        {"bad colour", R"({"color": "sparkly"})"},
    };
    for (const auto& b : bad) {
        // A new capture for each case, so an error logged for an earlier text cannot satisfy this
        // one.
        LogCapture capture;
        // A fault gives null and never partly filled data, and the error carries the source name
        // passed to Parse.
        EXPECT_EQ(SkeletonData::Parse(b.json, "bad.json"), nullptr) << b.what;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad.json")) << b.what;
    }
}

TEST(Skeleton, SkinsAndSlots) {
    Skeleton sk(Unit());
    EXPECT_TRUE(sk.SetSkin("03"));
    EXPECT_EQ(sk.skinName(), "03");
    {
        LogCapture capture;
        // Skin names are compared as text, so "3" does not match "03". A refused name leaves the
        // current skin in place.
        EXPECT_FALSE(sk.SetSkin("3"));
        EXPECT_EQ(sk.skinName(), "03");
    }
    // gun is 2 along the arm, which is turned 90 degrees at (1, 0).
    auto p = sk.SlotPosition("bullet");
    ASSERT_TRUE(p);
    // The arm's quarter turn makes the gun's offset (2, 0) into (0, 2), and adding the arm's (1,
    // 0) gives (1, 2).
    EXPECT_NEAR(p->x, 1.0f, 1e-5f);
    EXPECT_NEAR(p->y, 2.0f, 1e-5f);
    EXPECT_FALSE(sk.SlotPosition("bullet2"));
}

// The world is a single shared instance, so it is emptied before and after each test to keep
// objects from leaking into the next.
class SkeletonComponent : public ::testing::Test {
protected:
    void SetUp() override { World::Instance().Reset(); }
    void TearDown() override {
        World::Instance().Detach();
        World::Instance().Reset();
    }
};

TEST_F(SkeletonComponent, AdvancesOnGameTimeOnlyWhileActive) {
    // With the virtual clock each Step counts as 1/60 of a second whatever the real time, so 60
    // steps make one second of game time.
    MainLoop loop(MainLoop::ClockMode::Virtual, 1.0f / 60.0f);
    World::Instance().Attach(loop);
    GameObject* unit = GameObject::Create("Unit");
    GameObject* body = GameObject::Create("Body", unit->transform());
    auto* anim = body->AddComponent<SkeletonAnimation>();
    anim->SetSkeletonData(Unit());
    int completes = 0;
    anim->state().Complete.Bind(&completes, [&](TrackEntry&) { ++completes; });
    anim->state().SetAnimation(0, "idle", true);
    // Found by name below the unit, as the game looks it up.
    ASSERT_EQ(unit->transform()->Find("Body")->gameObject()->GetComponent<SkeletonAnimation>(), anim);

    for (int i = 0; i < 60; ++i) loop.Step();
    // One second of a 0.5 second loop gives two completions.
    EXPECT_EQ(completes, 2);
    loop.SetTimeScale(0.0f);
    for (int i = 0; i < 60; ++i) loop.Step();
    EXPECT_EQ(completes, 2);
    loop.SetTimeScale(1.0f);
    // Only the parent is switched off, which must also stop the animation on its child.
    unit->SetActive(false);
    for (int i = 0; i < 60; ++i) loop.Step();
    EXPECT_EQ(completes, 2);
    unit->SetActive(true);
    anim->SetTimeScale(2.0f);
    for (int i = 0; i < 60; ++i) loop.Step();
    // At double speed one second plays 2.0, four loops of 0.5, so the count goes from 2 to 6.
    // Nothing is caught up for the time spent paused or inactive.
    EXPECT_EQ(completes, 6);
    // New data starts over: no tracks, the new data's animations.
    anim->SetSkeletonData(SkeletonData::Parse(R"({"animations": [{"name": "walk", "duration": 1}]})", "w"));
    EXPECT_EQ(anim->CurrentAnimationName(), "");
    EXPECT_TRUE(anim->state().SetAnimation(0, "walk", true));
    // The old data's names no longer resolve, so idle gives null.
    EXPECT_EQ(anim->state().SetAnimation(0, "idle", true), nullptr);
}

}  // namespace
