#include <gtest/gtest.h>

#include "GameMain/Scripts/UI/UIGuide/GuideHollowOut.h"
#include "platform/engine/AssetSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/render/SoftwareRenderBackend.h"

using namespace plat;
using Varnel::GuideHollowOut;

// A button under a full-screen tutorial mask on a canvas above it; the mask's hole is over the button.
class GuideHollowOutTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Instance().Reset();
        Input::Reset();
        Screen::SetSize(750, 1560);
        World::Instance().SetRenderBackend(&backend);
        GameObject* below = Canvas("Below", 0);
        GameObject* b = GameObject::Create("Fight", below->transform(), true);
        b->rectTransform()->SetAnchoredPosition({0, -400});
        b->rectTransform()->SetSizeDelta({300, 120});
        b->AddComponent<Image>()->color = {0, 1, 0, 1};
        button = b->AddComponent<Button>();
        button->onClick.AddListener([this] { ++fightTaps; });
        // A badge sticking out of the button: part of the drawn hole, not of the target.
        GameObject* badge = GameObject::Create("Badge", b->transform(), true);
        badge->rectTransform()->SetAnchoredPosition({190, 0});
        badge->rectTransform()->SetSizeDelta({80, 80});

        GameObject* above = Canvas("Above", 10);
        GameObject* m = GameObject::Create("mask", above->transform(), true);
        m->rectTransform()->SetAnchorMin({0, 0});
        m->rectTransform()->SetAnchorMax({1, 1});
        m->rectTransform()->SetSizeDelta({0, 0});
        mask = m->AddComponent<GuideHollowOut>();
        mask->color = {0, 0, 0, 1};
        auto* maskButton = m->AddComponent<Button>();
        maskButton->onClick.AddListener([this] { ++maskTaps; });
        World::Instance().StepFrame();  // the canvases take the screen's size
    }
    void TearDown() override {
        World::Instance().SetRenderBackend(nullptr);
        World::Instance().Reset();
        Input::Reset();
    }
    static GameObject* Canvas(const char* name, int order) {
        GameObject* o = GameObject::Create(name, nullptr, true);
        o->AddComponent<plat::Canvas>()->SetSortingOrder(order);
        o->AddComponent<GraphicRaycaster>();
        return o;
    }
    void Tap(Vector2 p) {
        Input::QueueTap(p);
        World::Instance().StepFrame();
        World::Instance().StepFrame();
    }
    static constexpr Vector2 kOnButton{375, 380};       // the button's centre
    static constexpr Vector2 kOnBadge{375 + 190, 380};  // inside the drawn hole, outside the button
    static constexpr Vector2 kElsewhere{375, 1200};

    SoftwareRenderBackend backend;
    Button* button = nullptr;
    GuideHollowOut* mask = nullptr;
    int fightTaps = 0, maskTaps = 0;
};

// The mesh: eight vertices (outer corners, then the hole's), eight band triangles, none over the hole.
TEST_F(GuideHollowOutTest, MeshIsFourBandsAroundTheTargetAndItsChildren) {
    VertexHelper vh;
    mask->OnPopulateMesh(vh);
    EXPECT_EQ(vh.currentVertCount(), 4) << "no target: the plain rectangle";

    mask->SetInnerRect(button->rectTransform());
    mask->CalcBounds();
    mask->OnPopulateMesh(vh);
    ASSERT_EQ(vh.currentVertCount(), 8);
    const std::vector<int> triangles = {0, 1, 4, 1, 4, 5, 1, 5, 2, 2, 5, 6,
                                        2, 6, 3, 6, 3, 7, 4, 7, 3, 0, 4, 3};
    EXPECT_EQ(vh.indices(), triangles);
    const auto& v = vh.vertices();
    EXPECT_FLOAT_EQ(v[0].position.x, -375);  // outer left-bottom in the mask's local space
    EXPECT_FLOAT_EQ(v[0].position.y, -780);
    EXPECT_FLOAT_EQ(v[2].position.x, 375);
    EXPECT_FLOAT_EQ(v[2].position.y, 780);
    // The hole covers the button (x -150..150, y -460..-340) and the badge (to x 230).
    EXPECT_FLOAT_EQ(v[4].position.x, -150);
    EXPECT_FLOAT_EQ(v[4].position.y, -460);
    EXPECT_FLOAT_EQ(v[6].position.x, 230);
    EXPECT_FLOAT_EQ(v[6].position.y, -340);
    for (const UIVertex& vert : v) EXPECT_EQ(vert.color, mask->color);
}

// Drawn: the bands whatever their winding, the hole shows what lies below.
TEST_F(GuideHollowOutTest, BandsAreDrawnBothWaysRoundAndTheHoleShowsTheButton) {
    mask->SetInnerRect(button->rectTransform());
    mask->CalcBounds();
    World::Instance().StepFrame();
    EXPECT_EQ(backend.PixelAt(375, 380), 0x00ff00u) << "the hole";
    for (Vector2 p : {Vector2{100, 380}, Vector2{700, 380}, Vector2{375, 1200}, Vector2{375, 100}})
        EXPECT_EQ(backend.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)), 0x000000u)
            << "band at " << p.x << "," << p.y;
}

// Taps: on the target they pass to it; anywhere else (also inside the drawn hole next to the target),
// with no target, or with alwaysFilter, the mask takes them.
TEST_F(GuideHollowOutTest, OnlyTapsOnTheTargetPassThrough) {
    struct Case {
        const char* what;
        bool target;
        bool alwaysFilter;
        Vector2 at;
        int fight, onMask;
        bool isFilter;
    };
    const Case cases[] = {
        {"inside the hole", true, false, kOnButton, 1, 0, false},
        {"outside the hole", true, false, kElsewhere, 0, 1, true},
        {"drawn hole, not the target", true, false, kOnBadge, 0, 1, true},
        {"no target", false, false, kOnButton, 0, 1, true},
        {"always filter", true, true, kOnButton, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fightTaps = maskTaps = 0;
        mask->SetInnerRect(c.target ? button->rectTransform() : nullptr);
        mask->alwaysFilter = c.alwaysFilter;
        mask->CalcBounds();
        Tap(c.at);
        EXPECT_EQ(fightTaps, c.fight);
        EXPECT_EQ(maskTaps, c.onMask);
        EXPECT_EQ(mask->IsFilter(), c.isFilter);
    }
}

// The hole follows a moving target only with realtimeRefresh; the pass-through follows it always.
TEST_F(GuideHollowOutTest, RealtimeRefreshKeepsTheHoleOnAMovingTarget) {
    mask->SetInnerRect(button->rectTransform());
    mask->CalcBounds();
    button->rectTransform()->SetAnchoredPosition({0, 400});
    World::Instance().StepFrame();
    EXPECT_FLOAT_EQ(mask->inner_lb.y, -460) << "a stale hole without realtimeRefresh";
    Tap({375, 1180});
    EXPECT_EQ(fightTaps, 1) << "the live rectangle decides the pass-through";

    mask->realtimeRefresh = true;
    World::Instance().StepFrame();
    EXPECT_FLOAT_EQ(mask->inner_lb.y, 340);
    EXPECT_EQ(backend.PixelAt(375, 1180), 0x00ff00u);
}
