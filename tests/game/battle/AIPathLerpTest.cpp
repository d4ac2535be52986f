// The path follower moves along the given points at its speed and says when it has arrived.
#include <gtest/gtest.h>

#include "GameMain/Scripts/Entity/AIPathLerp.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace {

// MovementUpdate only hands back the next position and facing, so the test moves the walker itself
// between steps. The world is a single shared object and is reset before and after.
TEST(AIPathLerp, FollowsThePointsAtItsSpeedAndFacesTheWayItGoes) {
    plat::World::Instance().Reset();
    plat::GameObject* walker = plat::GameObject::Create("Walker");
    auto* path = walker->AddComponent<Varnel::AIPathLerp>();
    path->maxSpeed = 2.0f;
    int arrived = 0;
    path->onPathEnd = [&arrived] { ++arrived; };
    path->SetPath({{1, 0, 0}, {1, 1, 0}});
    plat::Vector3 next;
    float facing = 0;
    path->MovementUpdate(0.25f, next, facing);
    EXPECT_NEAR(next.x, 0.5f, 1e-5f) << "2 units a second for a quarter second";
    EXPECT_EQ(facing, 180.0f) << "a half turn when heading right";
    walker->transform()->SetPosition(next);
    // Half a second at speed 2 is 1 unit: 0.5 finishes the way to the corner at (1, 0) and the
    // other 0.5 goes up to (1, 0.5).
    path->MovementUpdate(0.5f, next, facing);
    EXPECT_NEAR(next.x, 1.0f, 1e-5f);
    EXPECT_NEAR(next.y, 0.5f, 1e-5f) << "the corner is taken within one step";
    EXPECT_EQ(facing, 0.0f);
    walker->transform()->SetPosition(next);
    path->isStopped = true;
    path->MovementUpdate(1.0f, next, facing);
    EXPECT_NEAR(next.y, 0.5f, 1e-5f) << "a stopped follower stays";
    path->isStopped = false;
    // The step could cover 2 units but only 0.5 is left, so it ends on the last point and reports
    // the arrival once.
    path->MovementUpdate(1.0f, next, facing);
    EXPECT_NEAR(next.y, 1.0f, 1e-5f);
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(path->reachedEndOfPath());
    plat::World::Instance().Reset();
}

}  // namespace
