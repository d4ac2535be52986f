/*
 * Loads a sample scene twice to check lookup by name and path, the survival of one marked object
 * and the loss of the rest, then checks that a coroutine ends when its owning object is
 * deactivated or destroyed. The second test drives the world by hand through a main loop, so the
 * world is attached before any frames run and detached while the loop still exists.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/core/Coroutine.h"
#include "platform/core/CoroutineRunner.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

using namespace plat;

class SceneTest : public EngineTest {};

TEST_F(SceneTest, LoadFindAndKeepAcrossLoads) {
    Scene* scene = World::Instance().LoadScene("tests/data/engine/SampleScene.json");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name(), "SampleScene");
    EXPECT_EQ(scene->rootCount(), 3);
    ASSERT_NE(GameObject::Find("LevelManager"), nullptr);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);  // inactive: not found globally
    EXPECT_NE(scene->FindRoot("Hidden"), nullptr);
    EXPECT_NE(Camera::main(), nullptr);
    EXPECT_FLOAT_EQ(GameObject::Find("LevelManager/Board")->transform()->position().y, 2);

    GameObject* kept = GameObject::Find("GameCamera");
    World::Instance().DontDestroyOnLoad(kept);
    // A handle tests false once its object is gone; a raw pointer would just dangle after the
    // reload.
    Handle<GameObject> manager(GameObject::Find("LevelManager"));
    ASSERT_NE(World::Instance().LoadScene("tests/data/engine/SampleScene.json"), nullptr);
    EXPECT_FALSE(manager);  // the old scene went with its objects
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("MainCamera").size(), 2u);
    EXPECT_EQ(GameObject::Find("GameCamera"), kept);  // the kept scene is older than the new one
}

namespace {
Coroutine CountFrames(int* n) {
    for (;;) {
        ++*n;
        co_await NextFrame{};
    }
}
}  // namespace

TEST_F(SceneTest, CoroutinesStopWithTheirObject) {
    MainLoop loop;
    CoroutineRunner runner(loop);
    World::Instance().Attach(loop);
    GameObject* o = GameObject::Create("Runner");
    auto* c = o->AddComponent<Camera>();
    int n = 0;
    EXPECT_GT(c->StartCoroutine(CountFrames(&n)), 0);
    loop.Run(3);
    // The count is read, not assumed to be 3, which leaves open whether starting a routine already
    // runs its first step.
    const int afterThree = n;
    EXPECT_GE(afterThree, 3);
    o->SetActive(false);  // deactivating the object stops its routines
    loop.Run(3);
    EXPECT_EQ(n, afterThree);
    o->SetActive(true);
    EXPECT_EQ(c->StartCoroutine(CountFrames(&n)) > 0, true);
    Object::Destroy(o);
    loop.Run(3);
    // A routine that lived on would add at least three in three frames, so a margin of two still
    // catches it.
    EXPECT_LE(n, afterThree + 2);
    World::Instance().Detach();
}
