#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "../engine/EngineTestSupport.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"
#include "platform/engine/draw/DrawList.h"
#include "platform/engine/draw/SceneRenderer.h"
#include "platform/render/SoftwareRenderBackend.h"

using namespace plat;

namespace {

class SpriteBatchTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* camGo = GameObject::Create("Cam");
        camGo->SetTag("MainCamera");
        auto* cam = camGo->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 7.8f;
        camGo->transform()->SetPosition({0, 0, -10});
        ball.shape = Sprite::Shape::Circle;
        ball.size = {40, 40};
        ball.color = {1, 0.8f, 0.2f, 1};
        peg.shape = Sprite::Shape::RoundRect;
        peg.size = {30, 30};
        peg.radius = 8;
        peg.color = {0.3f, 0.5f, 1, 0.8f};
    }
    SpriteRenderer* Add(Sprite* sprite, Vector3 at, float turn = 0, float scale = 1) {
        auto* o = GameObject::Create("S");
        o->transform()->SetPosition(at);
        o->transform()->SetLocalRotationZ(turn);
        o->transform()->SetLocalScale({scale, scale, 1});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        return r;
    }
    // A ball at (x, x / 2) made under `parent` (a root when null).
    GameObject* Ball(const char* name, float x, GameObject* parent = nullptr) {
        auto* o = GameObject::Create(name, parent ? parent->transform() : nullptr);
        o->transform()->SetPosition({x, 0.5f * x, 0});
        o->AddComponent<SpriteRenderer>()->sprite = &ball;
        return o;
    }
    Sprite ball, peg;
};

// What a frame draws of the world, vertex by vertex, in drawing order.
std::vector<std::string> Drawn() {
    DrawList list;
    SceneRenderer::Build(list);
    std::vector<std::string> out;
    for (const DrawCommand& cmd : list.commands) {
        std::string line = cmd.sprite ? "sprite" : "mesh";
        for (const DrawVertex& v : cmd.vertices)
            line += " " + std::to_string(static_cast<int>(v.position.x)) + "," +
                    std::to_string(static_cast<int>(v.position.y));
        out.push_back(line);
    }
    return out;
}

// Every channel of every pixel of two pictures the same.
int DifferingPixels(SoftwareRenderBackend& a, SoftwareRenderBackend& b) {
    int differing = 0;
    for (int y = 0; y < 1560; ++y)
        for (int x = 0; x < 750; ++x)
            if (a.PixelAt(x, y) != b.PixelAt(x, y)) ++differing;
    return differing;
}

}  // namespace

// A run of sprites with one picture at one pixel size is one command of quads: another picture, another
// size or another kind of drawing between them starts a new one, so the drawing order stays. Drawn, the
// batches give the very pixels of one command per sprite, with and without the fast paths: overlapping,
// tinted, half-transparent, flipped, turned by a quarter and by less, partly off the screen.
TEST_F(SpriteBatchTest, ARunOfOnePictureIsOneCommandDrawnAsItsSprites) {
    for (int i = 0; i < 30; ++i) {
        SpriteRenderer* r = Add(&ball, {-3.0f + 0.23f * i, -2.0f + 0.17f * (i % 7), 0});
        if (i % 5 == 1) r->color = {0.4f, 1, 0.6f, 1};
        if (i % 5 == 2) r->color = {1, 1, 1, 0.5f};
        if (i % 5 == 3) r->flipX = true;
    }
    Add(&ball, {1, 1, 0}, 90);
    Add(&ball, {1.2f, 1.1f, 0}, 30);
    Add(&ball, {-3.65f, 0, 0});   // over the left edge
    Add(&ball, {2, 2, 0}, 0, 2);  // twice the size: a command of its own
    Add(&ball, {2.5f, 2, 0}, 0, 2);
    Add(&peg, {0, 0, 0});
    Add(&ball, {0.2f, 0, 0});
    Add(&ball, {0.4f, 0, 0});
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->positions = {{-1, -1, 0}, {1, -1, 0}};
    Add(&ball, {0.6f, -1, 0});
    Add(&ball, {0.8f, -1, 0});

    DrawList list;
    SceneRenderer::Build(list);
    struct Expected {
        const Sprite* sprite;
        std::size_t quads;
    };
    const std::vector<Expected> expected = {{&ball, 33}, {&ball, 2},   {&peg, 1},
                                            {&ball, 2},  {nullptr, 1}, {&ball, 2}};
    ASSERT_EQ(list.commands.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DrawCommand& cmd = list.commands[i];
        EXPECT_EQ(cmd.sprite, expected[i].sprite) << i;
        EXPECT_EQ(cmd.vertices.size(), expected[i].quads * 4) << i;
        EXPECT_EQ(cmd.indices.size(), expected[i].quads * 6) << i;
        EXPECT_EQ(cmd.quads, cmd.sprite && expected[i].quads > 1) << i;
    }
    const DrawList single = OneCommandAQuad(list);
    ASSERT_EQ(single.commands.size(), 33u + 2 + 1 + 2 + 1 + 2);
    for (bool fast : {true, false}) {
        SoftwareRenderBackend batched, apart;
        batched.SetFastPaths(fast);
        apart.SetFastPaths(fast);
        // Tints are baked, and pictures prepared for direct copies, from the second frame on.
        for (int frame = 0; frame < 3; ++frame) {
            batched.Draw(list);
            apart.Draw(single);
            EXPECT_EQ(DifferingPixels(batched, apart), 0) << "fast paths " << fast << ", frame " << frame;
        }
    }
}

// The world's drawables are kept in scene order between frames instead of found by a walk over every
// object: after each change (objects made, moved under another, reordered, hidden, disabled, destroyed
// now or at the frame's end, components removed, scenes made, kept and unloaded) a frame draws exactly
// what a frame drawn after a fresh walk draws.
TEST_F(SpriteBatchTest, TheKeptWorldListDrawsAsAFreshWalk) {
    GameObject* a = Ball("A", -3);
    GameObject* b = Ball("B", -1);
    GameObject* c = Ball("C", 1);
    GameObject* d = nullptr;
    Scene* extra = nullptr;
    const struct {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"start", [] {}},
        {"under another", [&] { c->transform()->SetParent(a->transform()); }},
        {"first among roots", [&] { b->transform()->SetAsFirstSibling(); }},
        {"a child made", [&] { d = Ball("D", 2, a); }},
        {"first among children", [&] { d->transform()->SetSiblingIndex(0); }},
        {"hidden", [&] { a->SetActive(false); }},
        {"shown", [&] { a->SetActive(true); }},
        {"renderer disabled", [&] { b->GetComponent<SpriteRenderer>()->SetEnabled(false); }},
        {"renderer enabled", [&] { b->GetComponent<SpriteRenderer>()->SetEnabled(true); }},
        {"picture taken away", [&] { c->GetComponent<SpriteRenderer>()->sprite = nullptr; }},
        {"order changed", [&] { b->GetComponent<SpriteRenderer>()->sortingOrder = -1; }},
        {"a line added",
         [&] {
             auto* line = a->AddComponent<LineRenderer>();
             line->positions = {{-1, -1, 0}, {1, -1, 0}};
         }},
        {"destroyed at the frame's end",
         [&] {
             Object::Destroy(c);
             Frame();
         }},
        {"renderer removed", [&] { Object::DestroyImmediate(d->GetComponent<SpriteRenderer>()); }},
        {"destroyed now", [&] { Object::DestroyImmediate(d); }},
        {"new scene",
         [&] {
             extra = World::Instance().CreateScene("Extra", "");
             World::Instance().SetActiveScene(extra);
             Ball("E", 3);
         }},
        {"kept across loads", [&] { World::Instance().DontDestroyOnLoad(b); }},
        {"scene unloaded", [&] { World::Instance().UnloadScene(extra); }},
        {"many balls made",
         [&] {
             for (int i = 0; i < 20; ++i) Ball("F", -3.0f + 0.3f * i, i % 2 ? a : nullptr);
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const auto kept = Drawn();
        GameObject::HierarchyChanged();  // the next frame walks the scenes afresh
        EXPECT_EQ(kept, Drawn());
        EXPECT_EQ(kept, Drawn());  // and keeps what it found
    }
}
