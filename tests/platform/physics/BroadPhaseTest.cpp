#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/physics/PhysicsWorld.h"

namespace {

using plat::BodyType;
using plat::PhysicsBodyId;
using plat::PhysicsShapeId;
using plat::PhysicsWorld;

PhysicsWorld::Settings HashSettings() {
    PhysicsWorld::Settings s;
    s.spatialHash = true;
    s.hashCellSize = 0.5f;
    s.hashCellCount = 20000;
    s.crowdStaticShapes = 8;
    return s;
}

// The moving shapes' hash follows what the space holds (sized to the moving shapes, the configured size
// with a crowd of fixed shapes), and every shape is still found and still collides across each resize.
TEST(BroadPhase, TheMovingShapesHashFollowsTheSpaceAndKeepsEveryShape) {
    PhysicsWorld world(HashSettings());
    const int fewest = world.MovingHashCells();
    EXPECT_GT(fewest, 0);
    EXPECT_LT(fewest, 20000);

    const PhysicsBodyId ground = world.CreateBody(BodyType::Static, {0.0f, -1.0f});
    world.AddBox(ground, {40.0f, 1.0f});
    std::vector<PhysicsBodyId> balls;
    auto addBalls = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const auto b =
                world.CreateBody(BodyType::Dynamic, {-15.0f + 0.6f * static_cast<float>(balls.size()), 2.0f});
            world.AddCircle(b, 0.2f);
            balls.push_back(b);
        }
    };
    auto everyBallFound = [&] {
        for (const auto& b : balls) {
            PhysicsShapeId found[4];
            if (world.OverlapCircle(world.GetPosition(b), 0.05f, 0xFFFFFFFFu, found, 4) == 0) return false;
        }
        return true;
    };

    addBalls(4);
    world.Step(0.02f);
    EXPECT_EQ(world.MovingHashCells(), fewest);
    addBalls(46);
    world.Step(0.02f);
    const int grown = world.MovingHashCells();
    EXPECT_GT(grown, fewest);
    EXPECT_LT(grown, 20000);
    EXPECT_TRUE(everyBallFound());

    // A crowd of fixed shapes (a board of pegs) takes the configured size.
    std::vector<PhysicsShapeId> pegs;
    for (int i = 0; i < 8; ++i) pegs.push_back(world.AddCircle(ground, 0.1f, {-10.0f + 2.0f * i, -5.0f}));
    world.Step(0.02f);
    EXPECT_EQ(world.MovingHashCells(), 20000);
    EXPECT_TRUE(everyBallFound());
    for (const auto& p : pegs) world.RemoveShape(p);
    world.Step(0.02f);
    EXPECT_EQ(world.MovingHashCells(), grown);
    EXPECT_TRUE(everyBallFound());

    // Through all of it the balls fell onto the ground and stay on it.
    for (int i = 0; i < 150; ++i) world.Step(0.02f);
    for (const auto& b : balls) EXPECT_NEAR(world.GetPosition(b).y, -0.3f, 0.05f);
}

}  // namespace
