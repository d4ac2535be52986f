/*
 * Checks canvas, rectangle, camera and layout geometry against numbers worked out by hand. The
 * base fixture gives each test a fresh world on a 750 x 1560 screen. The interface tests put their
 * rectangles under one scaled canvas and read the results back as rects or world corners, which
 * here are screen pixels. Canvas fitting and layout are forced by direct calls, so no frame is
 * stepped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestSupport.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"

using namespace plat;

class GeometryLayoutTest : public EngineTest {
protected:
    // On the fixture's 750 x 1560 screen the scale comes out as 1, so canvas units and pixels are
    // the same in the tests that keep that size.
    GameObject* Canvas750() {
        GameObject* c = GameObject::Create("Canvas", nullptr, true);
        c->AddComponent<Canvas>();
        auto* scaler = c->AddComponent<CanvasScaler>();
        scaler->matchWidthOrHeight = 0.5f;
        // Fits the canvas to the screen as it is at this moment; a test that wants another size
        // sets it before calling this helper.
        Canvas::UpdateRootCanvases();
        return c;
    }
    // Anchors and pivot keep their defaults at the centre, so the new rectangle sits in the middle
    // of its parent until it is moved or laid out.
    RectTransform* Rect(const char* name, Transform* parent, Vector2 size) {
        GameObject* o = GameObject::Create(name, parent, true);
        o->rectTransform()->SetSizeDelta(size);
        return o->rectTransform();
    }
};

TEST_F(GeometryLayoutTest, CanvasScalerMatchesWidthOrHeight) {
    struct Case {
        int w, h;
        float match;
        float scale;
    };
    // The reference size is 750 x 1560. Match 0 takes the width ratio, 1 the height ratio, and 0.5
    // their geometric mean: 375 / 750 = 0.5 and 1560 / 1560 = 1 give sqrt(0.5 * 1).
    const Case cases[] = {
        {750, 1560, 0.5f, 1.0f}, {1500, 3120, 0.0f, 2.0f},           {375, 1560, 0.0f, 0.5f},
        {375, 1560, 1.0f, 1.0f}, {375, 1560, 0.5f, std::sqrt(0.5f)},
    };
    for (const Case& c : cases) {
        CanvasScaler s;
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ComputeScale(static_cast<float>(c.w), static_cast<float>(c.h)), c.scale, 1e-5f)
            << c.w << "x" << c.h;
    }
    Screen::SetSize(1500, 3120);
    GameObject* canvas = Canvas750();
    const plat::Rect r = canvas->rectTransform()->rect();
    // The screen is twice the reference, so the scale is 2 and the rect, measured in canvas units,
    // is 1500 / 2 wide.
    EXPECT_FLOAT_EQ(r.width, 750);
    EXPECT_FLOAT_EQ(r.height, 1560);
    EXPECT_FLOAT_EQ(canvas->transform()->position().x, 750);  // world = screen pixels
    Screen::SetSafeArea({0, 100, 1500, 2900});
    EXPECT_FLOAT_EQ(Screen::safeArea().height, 2900);
}

TEST_F(GeometryLayoutTest, RectsCornersAndScreenPoints) {
    GameObject* canvas = Canvas750();
    RectTransform* panel = Rect("Panel", canvas->transform(), {0, 0});
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 0.5f});
    // The size delta is added to the span of the anchors: 750 - 100 = 650 and 1560 / 2 - 20 = 760.
    panel->SetSizeDelta({-100, -20});  // 650 x 760
    panel->SetPivot({0, 0});
    panel->SetAnchoredPosition({50, 10});
    EXPECT_FLOAT_EQ(panel->rect().width, 650);
    EXPECT_FLOAT_EQ(panel->rect().height, 760);
    auto corners = panel->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, 50);  // bottom-left
    EXPECT_FLOAT_EQ(corners[0].y, 10);
    EXPECT_FLOAT_EQ(corners[2].x, 700);  // top-right
    EXPECT_FLOAT_EQ(corners[2].y, 770);

    struct Case {
        Vector2 screen;
        bool inside;
        Vector2 local;
    };
    // Local points count from the pivot, here the bottom-left corner at (50, 10), so (375, 390)
    // becomes (325, 380). The conversion also succeeds outside the rectangle; only the contains
    // check tells the two apart.
    const Case cases[] = {{{50, 10}, true, {0, 0}},
                          {{375, 390}, true, {325, 380}},
                          {{40, 10}, false, {-10, 0}},
                          {{700, 771}, false, {650, 761}}};
    for (const Case& c : cases) {
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(panel, c.screen), c.inside);
        Vector2 local;
        ASSERT_TRUE(
            RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, c.screen, nullptr, local));
        EXPECT_NEAR(local.x, c.local.x, 1e-3f);
        EXPECT_NEAR(local.y, c.local.y, 1e-3f);
    }
    // Rotated and scaled: the point maps back into the rectangle's own axes.
    panel->SetLocalRotationZ(90);
    Vector2 local;
    // The turn is about the pivot at (50, 10), so the panel's x axis now points up and its y axis
    // left. The point lies 100 above and 10 to the left of the pivot, hence (100, 10).
    RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {40, 110}, nullptr, local);
    EXPECT_NEAR(local.x, 100, 1e-3f);
    EXPECT_NEAR(local.y, 10, 1e-3f);
}

TEST_F(GeometryLayoutTest, RelativeBoundsCoverDescendants) {
    GameObject* canvas = Canvas750();
    RectTransform* root = Rect("Root", canvas->transform(), {400, 400});
    RectTransform* child = Rect("Child", root, {100, 50});
    child->SetAnchoredPosition({50, 0});
    RectTransform* grand = Rect("Grand", child, {20, 20});
    grand->SetAnchoredPosition({0, 100});
    // Bounds are in root's axes, from its centre. Child covers x 0 to 100 and y -25 to 25; Grand,
    // centred at (50, 100), raises only the top, to 110.
    Bounds b = RectTransformUtility::CalculateRelativeRectTransformBounds(root, child);
    EXPECT_FLOAT_EQ(b.min().x, 0);
    EXPECT_FLOAT_EQ(b.max().x, 100);
    EXPECT_FLOAT_EQ(b.min().y, -25);
    EXPECT_FLOAT_EQ(b.max().y, 110);
}

TEST_F(GeometryLayoutTest, CameraConversionsRoundTrip) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<Camera>();
    // The orthographic size is half the visible height: 2 * 7.8 = 15.6 units over 1560 px.
    cam->orthographicSize = 7.8f;  // 1560 px high: 100 px per unit
    camObj->transform()->SetPosition({2, 1, -10});
    EXPECT_EQ(Camera::main(), cam);
    const Vector3 s = cam->WorldToScreenPoint({2, 1, 0});
    EXPECT_FLOAT_EQ(s.x, 375);
    EXPECT_FLOAT_EQ(s.y, 780);
    // 100 px right of and above the screen's centre is one unit each way from the camera's (2, 1).
    // The z of 10 is the distance from the camera at z -10, which lands on the plane z = 0.
    const Vector3 w = cam->ScreenToWorldPoint({475, 880, 10});
    EXPECT_FLOAT_EQ(w.x, 3);
    EXPECT_FLOAT_EQ(w.y, 2);
    const Vector3 v = cam->WorldToViewportPoint({2, 1, 0});
    EXPECT_FLOAT_EQ(v.x, 0.5f);
    EXPECT_FLOAT_EQ(v.y, 0.5f);
    // The main camera is found by its tag, so without the tag there is none, although the camera
    // still exists.
    camObj->SetTag("Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(GeometryLayoutTest, LayoutGroupsAndFitters) {
    GameObject* canvas = Canvas750();
    RectTransform* row = Rect("Row", canvas->transform(), {500, 100});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    h->paddingLeft = 5;
    // With expansion off the spare width of the row is not shared out, and the children keep their
    // own widths.
    h->childForceExpandWidth = false;
    h->childForceExpandHeight = false;
    RectTransform* a = Rect("A", row, {100, 40});
    RectTransform* b = Rect("B", row, {50, 40});
    RectTransform* hidden = Rect("Hidden", row, {70, 40});
    hidden->gameObject()->SetActive(false);
    RectTransform* c = Rect("C", row, {60, 40});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // The row is 500 wide and centred at 375, so its left edge is at 375 - 250 = 125.
    auto left = [](RectTransform* r) {
        return r->GetWorldCorners()[0].x - 375 + 250;
    };  // from the row's left
    EXPECT_FLOAT_EQ(left(a), 5);
    // Padding 5, A's 100 and one gap of 10; C then follows at 115 + 50 + 10 = 175.
    EXPECT_FLOAT_EQ(left(b), 115);
    EXPECT_FLOAT_EQ(left(c), 175);  // the inactive child takes no room
    EXPECT_FLOAT_EQ(h->PreferredSize(0), 5 + 100 + 10 + 50 + 10 + 60);

    // A vertical list that sizes itself to its rows.
    RectTransform* list = Rect("List", canvas->transform(), {300, 0});
    auto* v = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->spacing = 4;
    // The list sets the height of its items, so the preferred 30 replaces the 10 they are made
    // with.
    v->childControlHeight = true;
    v->childForceExpandHeight = false;
    list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 5; ++i) {
        RectTransform* item = Rect("Item", list, {300, 10});
        item->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 30;
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_FLOAT_EQ(list->rect().height, 5 * 30 + 4 * 4);
    EXPECT_FLOAT_EQ(list->transform()->GetChild(4)->gameObject()->rectTransform()->rect().height, 30);

    // A grid of three columns.
    RectTransform* gridRect = Rect("Grid", canvas->transform(), {340, 400});
    // A width of 340 holds exactly three cells of 100 and two gaps of 20; a fourth column would
    // need 460.
    auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {20, 20};
    for (int i = 0; i < 7; ++i) Rect("Cell", gridRect, {10, 10});
    LayoutRebuilder::ForceRebuildLayoutImmediate(gridRect);
    // Axis 1 is the height: seven cells in three columns fill three rows.
    EXPECT_FLOAT_EQ(grid->PreferredSize(1), 3 * 100 + 2 * 20);
    auto* cell6 = gridRect->GetChild(6)->gameObject()->rectTransform();
    EXPECT_FLOAT_EQ(cell6->GetWorldCorners()[0].x, 375 - 170);  // first column of the third row
}
