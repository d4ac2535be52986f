#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"

namespace {

using namespace plat;

class ShortcutLoop : public ::testing::Test {
protected:
    void SetUp() override {
        World::Instance().Reset();
        World::Instance().Attach(loop);
        TweenManager::Instance().AttachTo(loop);
        Tween::KillAll();
    }
    void TearDown() override {
        Tween::KillAll();
        TweenManager::Instance().Detach();
        World::Instance().Detach();
        World::Instance().Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.Step();
    }
    MainLoop loop{MainLoop::ClockMode::Virtual, 1.0f / 60.0f};
};

TEST_F(ShortcutLoop, MovesScalesAndFadesReachTheirEnds) {
    GameObject* o = GameObject::Create("Icon");
    o->transform()->SetPosition({1.0f, 2.0f, 0.0f});
    auto* group = o->AddComponent<CanvasGroup>();
    GameObject* ui = GameObject::Create("Bar", nullptr, true);
    auto* image = ui->AddComponent<Image>();
    DOMove(o->transform(), {3.0f, 6.0f, 0.0f}, 0.5f)->SetEase(Ease::Linear);
    DOScale(o->transform(), 2.0f, 0.5f);
    DOFade(group, 0.0f, 0.5f);
    DOFade(image, 0.25f, 0.5f);
    DOFillAmount(image, 0.5f, 0.5f);
    DOAnchorPos(ui->rectTransform(), {100.0f, 0.0f}, 0.5f);
    Frames(15);
    EXPECT_NEAR(o->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(o->transform()->position().y, 4.0f, 1e-3f);
    Frames(16);
    EXPECT_EQ(o->transform()->position(), Vector3(3.0f, 6.0f, 0.0f));
    EXPECT_EQ(o->transform()->localScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_EQ(ui->rectTransform()->anchoredPosition(), Vector2(100.0f, 0.0f));
}

TEST_F(ShortcutLoop, DestroyedTargetStopsItsTweensAndKillByObject) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    bool completed = false;
    DOMove(a->transform(), {10.0f, 0.0f, 0.0f}, 1.0f)->OnComplete([&] { completed = true; });
    auto seq = Tween::Sequence();
    seq->Append(DOScale(a->transform(), 3.0f, 0.5f));
    DOMove(b->transform(), {5.0f, 0.0f, 0.0f}, 1.0f);
    Frames(10);
    Object::Destroy(a);
    Frames(1);  // the frame's Destroy phase takes it; tweens see a dead target from then on
    EXPECT_EQ(DOKill(b->transform()), 1);
    float x = b->transform()->position().x;
    Frames(60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(b->transform()->position().x, x);
    EXPECT_EQ(Tween::ActiveCount(), 0);
    // A null object gives a dead tween, not a crash.
    EXPECT_FALSE(DOMove(nullptr, {}, 1.0f)->IsActive());
}

// A sequence's later child starts by reading its object: an object destroyed before then is never read
// (the child dies), and the rest of the sequence plays on.
TEST_F(ShortcutLoop, ASequenceChildWhoseObjectIsGoneDiesBeforeItStarts) {
    GameObject* gone = GameObject::Create("Gone");
    GameObject* kept = GameObject::Create("Kept");
    bool ended = false;
    auto seq = Tween::Sequence();
    seq->Append(DOMove(kept->transform(), {1.0f, 0.0f, 0.0f}, 0.2f));
    seq->Append(DOScale(gone->transform(), 3.0f, 0.2f));
    seq->Append(DOMove(kept->transform(), {2.0f, 0.0f, 0.0f}, 0.2f));
    seq->OnComplete([&] { ended = true; });
    Frames(3);
    Object::Destroy(gone);
    Frames(60);
    EXPECT_TRUE(ended);
    EXPECT_EQ(kept->transform()->position(), Vector3(2.0f, 0.0f, 0.0f));
}

// Tweens belong to the run of their loop: a loop that ends takes them along, so the next run (a new loop
// over a new world) never plays a tween of objects that went with the old one.
TEST(TweenRuns, TheTweensOfALoopEndWithIt) {
    Tween::KillAll();
    int calls = 0;
    {
        MainLoop first{MainLoop::ClockMode::Virtual, 1.0f / 60.0f};
        TweenManager::Instance().AttachTo(first);
        Tween::DelayedCall(1.0f, [&calls] { ++calls; });
        auto seq = Tween::Sequence();
        seq->AppendInterval(2.0f);
        seq->AppendCallback([&calls] { ++calls; });
        first.Step();
        EXPECT_EQ(Tween::ActiveCount(), 2);
    }
    EXPECT_EQ(Tween::ActiveCount(), 0);
    MainLoop second{MainLoop::ClockMode::Virtual, 1.0f / 60.0f};
    TweenManager::Instance().AttachTo(second);
    for (int i = 0; i < 180; ++i) second.Step();
    EXPECT_EQ(calls, 0);
    Tween::DelayedCall(0.1f, [&calls] { ++calls; });
    for (int i = 0; i < 10; ++i) second.Step();
    EXPECT_EQ(calls, 1) << "the new loop plays its own tweens";
    TweenManager::Instance().Detach();
}

TEST_F(ShortcutLoop, ShakeStaysWithinStrengthAndReturns) {
    // The board cup's shake: 0.1 s, strength (0, 0.05, 0), vibrato 5, randomness 90, fading out.
    Random::SeedGlobal(42);
    GameObject* cup = GameObject::Create("Cup");
    cup->transform()->SetLocalPosition({1.0f, 1.0f, 0.0f});
    std::vector<Vector3> seen;
    auto shake = DOShakePosition(cup->transform(), 0.5f, {0.0f, 0.05f, 0.0f}, 10, 90.0f, false, true);
    shake->OnUpdate([&] { seen.push_back(cup->transform()->localPosition()); });
    Frames(40);
    ASSERT_FALSE(seen.empty());
    float maxDy = 0.0f;
    for (Vector3 p : seen) {
        EXPECT_FLOAT_EQ(p.x, 1.0f);
        maxDy = std::max(maxDy, std::fabs(p.y - 1.0f));
    }
    EXPECT_GT(maxDy, 0.0f);
    EXPECT_LE(maxDy, 0.05f + 1e-6f);
    EXPECT_EQ(cup->transform()->localPosition(), Vector3(1.0f, 1.0f, 0.0f));
    // Same seed, same shake.
    Random::SeedGlobal(42);
    auto again = ShakeTween::Make({}, {}, 0.5f, {0.0f, 0.05f, 0.0f}, 10, 90.0f, false, true);
    EXPECT_EQ(again->Offsets(), shake->Offsets());
}

TEST_F(ShortcutLoop, PathsPassTheirWaypointsAtConstantSpeed) {
    GameObject* o = GameObject::Create("Flyer");
    std::vector<int> waypoints;
    auto path = DOPath(o->transform(), {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}}, 1.0f);
    path->SetEase(Ease::Linear)->OnComplete([] {});
    path->OnWaypointChange([&](int i) { waypoints.push_back(i); });
    EXPECT_NEAR(path->PathLength(), 4.0f, 1e-3f);
    Frames(30);
    // Half the time, half the length, on a straight path.
    EXPECT_NEAR(o->transform()->position().x, 2.0f, 0.05f);
    Frames(31);
    EXPECT_NEAR(o->transform()->position().x, 4.0f, 1e-5f);
    EXPECT_EQ(waypoints, (std::vector<int>{0, 1, 2, 3}));

    // A quadratic Bezier: its middle is a quarter of the way to the control point's pull.
    GameObject* icon = GameObject::Create("Icon");
    auto arc = DOQuadBezier(icon->transform(), {1.0f, 2.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, 0.4f);
    EXPECT_NEAR(arc->PointAt(0.5f).x, 1.0f, 1e-3f);
    EXPECT_NEAR(arc->PointAt(0.5f).y, 1.0f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(icon->transform()->position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(icon->transform()->position().y, 0.0f, 1e-5f);
}

}  // namespace
