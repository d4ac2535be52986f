#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/core/Log.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/draw/RenderBackend.h"
#include "platform/engine/draw/SceneRenderer.h"

using namespace plat;

class WorldComponentsTest : public EngineTest {};

TEST_F(WorldComponentsTest, ParticleSystemPlaysForItsDuration) {
    GameObject* o = GameObject::Create("Fx");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->duration = 0.5f;
    ps->startLifetime = 0.25f;
    ps->emissionRate = 60;
    Frame();
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    for (int i = 0; i < 20; ++i) Frame();  // 1/3 s
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->particles().empty());
    for (int i = 0; i < 12; ++i) Frame();  // past 0.5 s
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());  // its last particles still fly
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(ps->IsAlive());
    ps->loop = true;
    ps->Play();
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop(true);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(WorldComponentsTest, AnimatorPlaysAStateByName) {
    GameObject* o = GameObject::Create("Hand");
    o->transform()->SetLocalPosition({10, 0, 0});
    auto* anim = o->AddComponent<Animator>();
    anim->states.push_back({"handMove", 1.0f, true, {{0, 0, 0}, {0.5f, 0, 20}, {1, 0, 0}}, {}, {}});
    LogCapture capture;
    EXPECT_FALSE(anim->Play("nope"));
    EXPECT_TRUE(capture.Contains("nope"));
    ASSERT_TRUE(anim->Play("handMove"));
    for (int i = 0; i < 30; ++i) Frame();  // half a second: the top of the move
    EXPECT_NEAR(o->transform()->localPosition().y, 20, 0.5f);
    EXPECT_FLOAT_EQ(o->transform()->localPosition().x, 10);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(o->transform()->localPosition().y, 0, 0.5f);
    EXPECT_TRUE(anim->isPlaying());  // it loops
    EXPECT_EQ(anim->currentState(), "handMove");
}

TEST_F(WorldComponentsTest, WorldDrawsBySortingLayerThenOrder) {
    GameObject* camObj = GameObject::Create("Camera");
    camObj->SetTag("MainCamera");
    camObj->AddComponent<Camera>();
    Sprite a, b, c;
    struct Item {
        Sprite* sprite;
        const char* layer;
        int order;
    };
    const Item items[] = {{&a, "UI", 0}, {&b, "Default", 5}, {&c, "Default", -1}};
    for (auto& it : items) {
        auto* r = GameObject::Create("S")->AddComponent<SpriteRenderer>();
        r->sprite = it.sprite;
        r->sortingLayerName = it.layer;
        r->sortingOrder = it.order;
    }
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    line->sortingOrder = 2;
    LogCapture capture;
    line->SetPosition(7, {});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "out of bounds"));
    DrawList list;
    SceneRenderer::Build(list);
    ASSERT_EQ(list.commands.size(), 5u);  // three sprites and two line segments
    EXPECT_EQ(list.commands[0].sprite, &c);
    EXPECT_EQ(list.commands[1].sprite, nullptr);  // the line at order 2
    EXPECT_EQ(list.commands[3].sprite, &b);
    EXPECT_EQ(list.commands[4].sprite, &a);
}

// A wide scene lays most of its sprites outside the view: those are left out of the draw list (no
// command, no texture), while one that only overlaps an edge of the view, or spans it, is drawn.
TEST_F(WorldComponentsTest, SpritesOutsideTheViewAreLeftOut) {
    auto* camGo = GameObject::Create("Cam");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 7.8f;
    camGo->transform()->SetPosition({0, 0, -10});
    Sprite tile;
    tile.size = {100, 100};
    const float halfWidth = 7.8f * Screen::width() / Screen::height();
    struct Case {
        float x, y, scaleX;
        bool drawn;
    };
    const Case cases[] = {
        {0, 0, 1, true},                  // in the middle
        {halfWidth + 0.4f, 0, 1, true},   // half over the right edge
        {halfWidth + 0.6f, 0, 1, false},  // just past it
        {-halfWidth - 30, 0, 1, false},   // far to the left
        {0, 7.8f + 0.6f, 1, false},       // above the top
        {80, 0, 180, true},               // a band from far left to far right
    };
    for (const Case& c : cases) {
        auto* o = GameObject::Create("S");
        o->transform()->SetPosition({c.x, c.y, 0});
        o->transform()->SetLocalScale({c.scaleX, 1, 1});
        o->AddComponent<SpriteRenderer>()->sprite = &tile;
        DrawList list;
        SceneRenderer::Build(list);
        EXPECT_EQ(list.commands.size(), c.drawn ? 1u : 0u) << c.x << ", " << c.y;
        Object::DestroyImmediate(o);
    }
}
