// Scene decoration and the quadtree aid, on the battle fixture's loop and physics.
#include <gtest/gtest.h>

#include "GameMain/Scripts/Level/Decoration/QuadTree.h"
#include "GameMain/Scripts/Level/Decoration/Rotator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "tests/game/battle/BattleFixture.h"

using namespace Varnel;

namespace {

using DecorationTest = BattleFixture;

TEST_F(DecorationTest, ARotatorTurnsByItsSpeedEveryFrame) {
    plat::GameObject* go = plat::GameObject::Create("Spinner");
    go->AddComponent<Rotator>()->rotationSpeed = {0, 0, 1};
    Frames(61);  // the first frame starts it
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 60.0f, 1.01f);
}

TEST_F(DecorationTest, AQuadTreeSplitsBeyondFourAndKeepsStraddlingCollidersInTheNode) {
    std::vector<plat::Collider2D*> boxes;
    auto box = [&](float x, float y) {
        plat::GameObject* go = plat::GameObject::Create("Box");
        go->transform()->SetPosition({x, y, 0});
        auto* c = go->AddComponent<plat::BoxCollider2D>();
        boxes.push_back(c);
        return c;
    };
    Frames(1);
    QuadTree tree(0, plat::Rect(0, 0, 16, 16));
    for (auto [x, y] : std::vector<std::pair<float, float>>{{12, 4}, {4, 4}, {4, 12}, {12, 12}, {2, 2}})
        tree.Insert(box(x, y));
    plat::Collider2D* middle = box(8, 8);
    Frames(1);
    tree.Insert(middle);
    ASSERT_NE(tree.Node(0), nullptr) << "five colliders split the root";
    EXPECT_EQ(tree.GetIndex(boxes[0]), 0);
    EXPECT_EQ(tree.GetIndex(boxes[1]), 1);
    EXPECT_EQ(tree.GetIndex(boxes[2]), 2);
    EXPECT_EQ(tree.GetIndex(boxes[3]), 3);
    EXPECT_EQ(tree.GetIndex(middle), -1);
    ASSERT_EQ(tree.Objects().size(), 1u);
    EXPECT_EQ(tree.Objects()[0], middle);
    std::vector<plat::Collider2D*> found;
    tree.Retrieve(found, boxes[1]);
    EXPECT_EQ(found.size(), 3u) << "the lower-left quarter's two and the straddling one";
    tree.Clear();
    EXPECT_EQ(tree.Node(0), nullptr);
}

}  // namespace
