// Scene decoration and the quadtree aid, on the battle fixture's loop and physics.
#include <gtest/gtest.h>

#include "GameMain/Scripts/Event/DateChangedEventArgs.h"
#include "GameMain/Scripts/Level/Decoration/DrawLine.h"
#include "GameMain/Scripts/Level/Decoration/DrawLines.h"
#include "GameMain/Scripts/Level/Decoration/MapGridDraw.h"
#include "GameMain/Scripts/Level/Decoration/QuadTree.h"
#include "GameMain/Scripts/Level/Decoration/QuadtreeCollisionManager.h"
#include "GameMain/Scripts/Level/Decoration/Rotator.h"
#include "GameMain/Scripts/Utility/TimeUtility.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/setting/PlayerPrefs.h"
#include "tests/game/battle/BattleFixture.h"

using namespace Varnel;

namespace {

using DecorationTest = BattleFixture;

// The speed is degrees per frame, so sixty turns of 1 give 60. The tolerance sits just above one
// step, which lets the test pass whether or not the starting frame already turns the object: 60
// and 61 are both accepted.
TEST_F(DecorationTest, ARotatorTurnsByItsSpeedEveryFrame) {
    plat::GameObject* go = plat::GameObject::Create("Spinner");
    go->AddComponent<Rotator>()->rotationSpeed = {0, 0, 1};
    Frames(61);  // the first frame starts it
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 60.0f, 1.01f);
}

TEST_F(DecorationTest, AQuadTreeSplitsBeyondFourAndKeepsStraddlingCollidersInTheNode) {
    std::vector<plat::Collider2D*> boxes;
    // Records each collider in creation order, so boxes[i] below is the i-th position in the list,
    // and the straddling box comes last.
    auto box = [&](float x, float y) {
        plat::GameObject* go = plat::GameObject::Create("Box");
        go->transform()->SetPosition({x, y, 0});
        auto* c = go->AddComponent<plat::BoxCollider2D>();
        boxes.push_back(c);
        return c;
    };
    Frames(1);
    QuadTree tree(0, plat::Rect(0, 0, 16, 16));
    // The split lines lie at x = 8 and y = 8. The first four boxes take one quarter each and fill
    // the root; the fifth, at (2, 2), goes over the limit and lands in the same quarter as
    // boxes[1].
    for (auto [x, y] : std::vector<std::pair<float, float>>{{12, 4}, {4, 4}, {4, 12}, {12, 12}, {2, 2}})
        tree.Insert(box(x, y));
    // Centred on both split lines, this box fits in no single quarter.
    plat::Collider2D* middle = box(8, 8);
    Frames(1);
    tree.Insert(middle);
    ASSERT_NE(tree.Node(0), nullptr) << "five colliders split the root";
    // Quarters are numbered from the lower right: 0 is high x and low y, 1 is low x and low y, 2
    // is low x and high y, 3 is high x and high y.
    EXPECT_EQ(tree.GetIndex(boxes[0]), 0);
    EXPECT_EQ(tree.GetIndex(boxes[1]), 1);
    EXPECT_EQ(tree.GetIndex(boxes[2]), 2);
    EXPECT_EQ(tree.GetIndex(boxes[3]), 3);
    EXPECT_EQ(tree.GetIndex(middle), -1);
    // The split moved the five earlier colliders down into the child nodes, so the root's own list
    // holds just the one that fits none of them.
    ASSERT_EQ(tree.Objects().size(), 1u);
    EXPECT_EQ(tree.Objects()[0], middle);
    std::vector<plat::Collider2D*> found;
    tree.Retrieve(found, boxes[1]);
    // The collider asked about is itself among the results: (4, 4), (2, 2) and the one at (8, 8).
    // A caller testing for collisions has to skip it.
    EXPECT_EQ(found.size(), 3u) << "the lower-left quarter's two and the straddling one";
    tree.Clear();
    EXPECT_EQ(tree.Node(0), nullptr);
}

TEST_F(DecorationTest, TheLineDemoDrawsItsFourPointsBlueToRed) {
    plat::GameObject* go = plat::GameObject::Create("Line");
    go->AddComponent<DrawLine>();
    Frames(1);
    // The test never adds a LineRenderer, so finding one shows that DrawLine puts it on its own
    // object.
    auto* line = go->GetComponent<plat::LineRenderer>();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->positionCount(), 4);
    EXPECT_FLOAT_EQ(line->GetPosition(0).z, 1.0f);
    EXPECT_FLOAT_EQ(line->GetPosition(3).x, 2.0f);
    EXPECT_FLOAT_EQ(line->startColor.b, 1.0f);
    EXPECT_FLOAT_EQ(line->endColor.r, 1.0f);
    EXPECT_FLOAT_EQ(line->startWidth, 0.09f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.09f);
}

TEST_F(DecorationTest, TheDrawingPadFollowsThePointerAndPaintsItsTexture) {
    plat::GameObject* go = plat::GameObject::Create("Pad");
    auto* image = go->AddComponent<plat::Image>();
    auto* pad = go->AddComponent<DrawLines>();
    pad->canvasImage = image;
    pad->lineColor = {0.2f, 0.4f, 0.6f, 1};
    EXPECT_EQ(pad->texture(), nullptr);
    pad->DrawLine({0, 0}, {100, 100});  // before start(): no texture, nothing happens
    // Called by hand so the texture can be checked before any frame runs. It is a single pixel in
    // the line colour, and the image takes the same colour.
    pad->start();
    ASSERT_NE(pad->texture(), nullptr);
    EXPECT_EQ(pad->texture()->width, 1);
    EXPECT_FLOAT_EQ(pad->texture()->GetPixel(0, 0).b, 0.6f);
    EXPECT_FLOAT_EQ(image->color.g, 0.4f);
    // A queued pointer state takes effect in the next frame, so each step queues one state and
    // then runs one frame: press, drag while held, release.
    plat::Input::QueuePointer({100, 200}, true);
    Frames(1);
    EXPECT_TRUE(pad->isDrawing);
    plat::Input::QueuePointer({300, 400}, true);
    Frames(1);
    EXPECT_FLOAT_EQ(pad->lastMousePosition.x, 300.0f);
    plat::Input::QueuePointer({300, 400}, false);
    Frames(1);
    EXPECT_FALSE(pad->isDrawing);
    pad->DrawLine({-50, -50}, {5000, 5000});  // beyond the screen: clipped, no fault
}

TEST_F(DecorationTest, TheGridCoversTheViewAndMarksThePointersCell) {
    plat::Camera* cam = plat::Camera::main();
    ASSERT_NE(cam, nullptr);
    // orthographicSize is half the view's height, and width is height times aspect. Dividing by
    // the aspect makes the width 7.5 on a screen of any shape, which keeps the line count below
    // fixed.
    cam->orthographicSize = 7.5f / 2 / cam->aspect();  // a view 7.5 world units wide
    plat::GameObject* go = plat::GameObject::Create("Grid");
    auto* grid = go->AddComponent<MapGridDraw>();
    Frames(1);
    EXPECT_TRUE(grid->lines().empty()) << "no material, nothing drawn";
    grid->lineMat = "GridLines";
    // Going through the camera puts the pointer over world (1.5, -1.5) whatever the screen size.
    // Both coordinates are halves, so the cell (2, -2) also shows which way they round.
    const plat::Vector3 pointer = cam->WorldToScreenPoint({1.5f, -1.5f, 0});
    plat::Input::QueuePointer({pointer.x, pointer.y}, false);
    Frames(1);
    int vertical = 0;
    // The edges of the pointer's cell include vertical lines too; the alpha of 0.5 picks out the
    // grid's own.
    for (const auto& l : grid->lines())
        if (l.a.x == l.b.x && l.color.a == 0.5f) ++vertical;
    EXPECT_EQ(vertical, 10) << "n = 9 gives ten vertical lines";
    EXPECT_EQ(grid->GetMouseCellPos().x, 2.0f);
    EXPECT_EQ(grid->GetMouseCellPos().y, -2.0f);
    ASSERT_GE(grid->lines().size(), 4u);
    // The cell's outline is appended last as four lines, top edge first. Cell (2, -2) reaches half
    // a unit each way, so x runs from 1.5 to 2.5 and the top lies at y = -1.5.
    const auto& top = grid->lines()[grid->lines().size() - 4];
    EXPECT_FLOAT_EQ(top.a.x, 2.5f) << "the cell's top edge runs right to left";
    EXPECT_FLOAT_EQ(top.b.x, 1.5f);
    EXPECT_FLOAT_EQ(top.a.y, -1.5f);
    EXPECT_EQ(MapGridDraw::WorldPosToCellPos({-0.5f, 0.5f, 0}).x, -1.0f) << "halves away from zero";
}

TEST_F(DecorationTest, TheCollisionManagerTakesTheSceneBoundsFromItsColliderAndOnlyCollectsBalls) {
    plat::GameObject* scene = plat::GameObject::Create("SceneBox");
    scene->transform()->SetPosition({3, 4, 0});
    auto* box = scene->AddComponent<plat::BoxCollider2D>();
    box->SetSize({10, 6});
    plat::GameObject* go = plat::GameObject::Create("Collisions");
    auto* manager = go->AddComponent<QuadtreeCollisionManager>();
    manager->sceneCollider = box;
    Frames(2);
    // The bounds start at the lower left corner, not the centre: 3 - 10 / 2 = -2 and 4 - 6 / 2 =
    // 1.
    EXPECT_FLOAT_EQ(manager->sceneBounds.x, -2.0f);
    EXPECT_FLOAT_EQ(manager->sceneBounds.y, 1.0f);
    EXPECT_FLOAT_EQ(manager->sceneBounds.width, 10.0f);
    EXPECT_FLOAT_EQ(manager->sceneBounds.height, 6.0f);
    manager->AddNewBall(scene);
    EXPECT_EQ(manager->balls.size(), 1u);
}

// The day-change check: a stored day other than today fires one DateChangedEventArgs at the next whole
// second of real time and stores today.
TEST_F(DecorationTest, TheDayChangeCheckFiresOnceWhenTheStoredDayIsNotToday) {
    // Stored preferences outlast a test, so they are reset here and again at the end.
    plat::PlayerPrefs::Reset();
    plat::PlayerPrefs::SetString(LevelControl::CurrentDayKey,
                                 TimeUtility::GetNetNow().AddDays(-1).ToString());
    auto* events = plat::ModuleRegistry::Current()->Find<plat::EventPool>();
    int fired = 0;
    // The handler holds a reference to the local counter and is bound to this test as owner;
    // UnsubscribeOwner below must remove it before the counter goes out of scope.
    events->Subscribe(
        DateChangedEventArgs::EventId,
        plat::EventHandler::Bind(this, "day", [&fired](void*, plat::GameEventArgs&) { ++fired; }));
    control->UpdateSecond(0.5f, 0.5f);
    Frames(1);
    EXPECT_EQ(fired, 0) << "half a second: no check yet";
    // The second argument is the one that counts: 0.5 + 0.6 = 1.1 passes the whole second.
    control->UpdateSecond(0.5f, 0.6f);
    Frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(control->currentDay().Day(), TimeUtility::GetNetNow().Day());
    plat::DateTime stored;
    ASSERT_TRUE(plat::DateTime::TryParse(plat::PlayerPrefs::GetString(LevelControl::CurrentDayKey), stored));
    EXPECT_EQ(stored.Day(), TimeUtility::GetNetNow().Day());
    // Another full second forces a second check, which finds today stored and stays quiet.
    control->UpdateSecond(1, 1);
    Frames(1);
    EXPECT_EQ(fired, 1) << "the same day fires no more";
    events->UnsubscribeOwner(this);
    plat::PlayerPrefs::Reset();
}

}  // namespace
