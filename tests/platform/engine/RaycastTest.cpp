/*
 * Checks which object a screen point hits and where taps, drags and the wheel end up. MakeCanvas
 * builds canvases with a raycaster, Box puts Images on them, and Top asks the EventSystem for the
 * uppermost hit directly. The other tests queue pointer input and run a frame to deliver it, then
 * read a click count, Counter's log or a scrolled position. The pointer's place carries over from
 * one frame to the next, so the order of the queued steps matters.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/ScrollRect.h"

using namespace plat;

namespace {
// A hole in the middle of a full-screen mask lets hits through only over its target.
class HoleMask : public Image, public ICanvasRaycastFilter {
    PLAT_COMPONENT("HoleMask")
public:
    Handle<RectTransform> target;
    bool IsRaycastLocationValid(Vector2 sp, Camera* cam) override {
        // True means the mask itself takes the hit. Inside the target it answers false and the
        // search goes on to what lies beneath; with no target the whole mask is solid.
        return !target || !RectTransformUtility::RectangleContainsScreenPoint(target.get(), sp, cam);
    }
};

// Writes one letter for each pointer event, so a single string shows both which events came and in
// what order.
struct Counter : Component,
                 IPointerDownHandler,
                 IPointerUpHandler,
                 IPointerClickHandler,
                 IPointerEnterHandler,
                 IPointerExitHandler,
                 IBeginDragHandler,
                 IDragHandler,
                 IEndDragHandler {
    std::string log;
    void OnPointerDown(PointerEventData&) override { log += "D"; }
    void OnPointerUp(PointerEventData&) override { log += "U"; }
    void OnPointerClick(PointerEventData&) override { log += "C"; }
    void OnPointerEnter(PointerEventData&) override { log += "<"; }
    void OnPointerExit(PointerEventData&) override { log += ">"; }
    void OnBeginDrag(PointerEventData&) override { log += "B"; }
    void OnDrag(PointerEventData&) override { log += "g"; }
    void OnEndDrag(PointerEventData&) override { log += "E"; }
};
}  // namespace

class RaycastTest : public EngineTest {
protected:
    // A canvas with a parent is stretched over it: anchors in opposite corners and a size delta of
    // zero. Without a parent its rect is left alone.
    GameObject* MakeCanvas(const char* name, int order, Transform* parent = nullptr, bool override = false) {
        GameObject* o = GameObject::Create(name, parent, true);
        auto* c = o->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        c->SetOverrideSorting(override);
        o->AddComponent<GraphicRaycaster>();
        if (parent) {
            o->rectTransform()->SetAnchorMin({0, 0});
            o->rectTransform()->SetAnchorMax({1, 1});
            o->rectTransform()->SetSizeDelta({0, 0});
        }
        return o;
    }
    Image* Box(const char* name, Transform* parent, Vector2 pos, Vector2 size = {200, 200}) {
        GameObject* o = GameObject::Create(name, parent, true);
        o->rectTransform()->SetAnchoredPosition(pos);
        o->rectTransform()->SetSizeDelta(size);
        return o->AddComponent<Image>();
    }
    // The screen point at the middle of a Box placed at {0, 0} on a canvas. A box of the default
    // size reaches 100 to each side of it.
    static Vector2 Centre() { return {375, 780}; }
    static GameObject* Top(Vector2 p) { return EventSystem::Instance().RaycastTop(p); }
};

TEST_F(RaycastTest, CanvasOrderThenHierarchyDecideTheHit) {
    GameObject* low = MakeCanvas("Low", 0);
    GameObject* high = MakeCanvas("High", 5);
    Image* under = Box("Under", high->transform(), {0, 0});
    Image* lowTop = Box("LowTop", low->transform(), {0, 0});
    EXPECT_EQ(Top(Centre()), under->gameObject());  // order 5 beats a later object on order 0

    Image* sibling = Box("Sibling", high->transform(), {0, 0});
    EXPECT_EQ(Top(Centre()), sibling->gameObject());  // later sibling on top

    // A nested canvas that overrides sorting at 10101 is above everything, though authored under Low.
    GameObject* lifted = MakeCanvas("Lifted", 10101, low->transform(), true);
    Image* liftedBox = Box("LiftedBox", lifted->transform(), {0, 0});
    EXPECT_EQ(Top(Centre()), liftedBox->gameObject());
    // Without its own raycaster it takes no hits at all.
    lifted->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(Top(Centre()), sibling->gameObject());

    // Hits are peeled off from the top: with the sibling out, the object below it on the same
    // canvas is next.
    sibling->raycastTarget = false;
    EXPECT_EQ(Top(Centre()), under->gameObject());
    // The group takes everything on the High canvas out of the hits, so the lower canvas gets its
    // turn.
    high->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(Top(Centre()), lowTop->gameObject());
    // The boxes cover x from 275 to 475 only, and a canvas without a graphic at the point is no
    // hit.
    EXPECT_EQ(Top({10, 10}), nullptr);
}

TEST_F(RaycastTest, HitFilterPassesTapsThroughItsHole) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    Image* target = Box("Target", canvas->transform(), {0, 0}, {100, 100});
    auto* button = target->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Created after Target, the mask is the later sibling and lies above it, so without its filter
    // it would take every tap.
    GameObject* maskObj = GameObject::Create("Mask", canvas->transform(), true);
    maskObj->rectTransform()->SetAnchorMin({0, 0});
    maskObj->rectTransform()->SetAnchorMax({1, 1});
    maskObj->rectTransform()->SetSizeDelta({0, 0});
    auto* mask = maskObj->AddComponent<HoleMask>();
    mask->target.Reset(target->rectTransform());

    struct Case {
        Vector2 point;
        GameObject* expected;
    };
    // Target is 100 wide and high, so the hole reaches 50 from the centre: an offset of 49 is
    // inside, 60 is outside.
    const Case cases[] = {
        {Centre(), target->gameObject()},              // inside the hole: through to the button
        {{375 + 49, 780 - 49}, target->gameObject()},  // still inside the target
        {{375 + 60, 780}, maskObj},                    // outside: the mask takes it
        {{10, 10}, maskObj},
    };
    for (const Case& c : cases) EXPECT_EQ(Top(c.point), c.expected) << c.point.x << "," << c.point.y;

    Input::QueueTap(Centre());
    Frame();
    // This tap lands on the mask, which has no click handler, so the count stays at the 1 of the
    // first tap.
    Input::QueueTap({375 + 60, 780});
    Frame();
    EXPECT_EQ(clicks, 1);
    mask->target.Reset();  // no target: every tap lands on the mask
    Input::QueueTap(Centre());
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(RaycastTest, PointerEventsAndDragCancelsClick) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    Image* box = Box("Box", canvas->transform(), {0, 0}, {400, 400});
    auto* counter = box->gameObject()->AddComponent<Counter>();
    Input::QueueTap(Centre());
    Frame();
    EXPECT_EQ(counter->log, "<DUC");
    counter->log.clear();
    // The pointer is still over the box after the tap, so the press logs no second "<".
    Input::QueuePointer(Centre(), true);
    Frame();
    Input::QueuePointer(Centre() + Vector2(30, 0), true);
    Frame();
    Input::QueuePointer(Centre() + Vector2(60, 0), true);
    Frame();
    Input::QueuePointer(Centre() + Vector2(60, 0), false);
    Frame();
    // D is the press, B and two g come from the two moves, and U, C, E from the release, with the
    // click ahead of the drag's end.
    EXPECT_EQ(counter->log, "DBggUCE");  // the drag belongs to the same object: its click stands
    counter->log.clear();
    // The pointer leaves with no button held, so the exit is the only event.
    Input::QueuePointer({5, 5}, false);
    Frame();
    EXPECT_EQ(counter->log, ">");
    EXPECT_TRUE(Input::GetMouseButtonUp(0) == false);

    // A scroll list under a button: dragging scrolls and the button sees no click.
    Image* area = Box("Area", canvas->transform(), {0, 0}, {300, 300});
    auto* scroll = area->gameObject()->AddComponent<ScrollRect>();
    Image* content = Box("Content", area->transform(), {0, 0}, {300, 900});
    scroll->content.Reset(content->rectTransform());
    scroll->horizontal = false;
    // The button handles no drags, so the ScrollRect above it takes this one. Press and drag then
    // belong to different objects, and the click is dropped, unlike for Counter above.
    Image* cell = Box("Cell", content->transform(), {0, 0}, {200, 100});
    auto* button = cell->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    const float before = content->rectTransform()->anchoredPosition().y;
    // The first round, with offset 0, is the press; the other four move the held pointer up to 80.
    for (int i = 0; i <= 4; ++i) {
        Input::QueuePointer(Centre() + Vector2(0, 20.0f * i), true);
        Frame();
    }
    Input::QueuePointer(Centre() + Vector2(0, 80), false);
    Frame();
    EXPECT_EQ(clicks, 0);
    // The pointer travels 80, but the check asks only for more than 50, so it still holds if the
    // start of the move goes into beginning the drag.
    EXPECT_GT(content->rectTransform()->anchoredPosition().y, before + 50);
    // The cell has moved with the content, so its present centre is looked up. A plain tap still
    // clicks after the cancelled one.
    Input::QueueTap(EventSystem::ScreenCenterOf(cell->rectTransform()));
    Frame();
    EXPECT_EQ(clicks, 1);
}

// The wheel goes to the scroll list under the pointer, also through a button on it (which sees no click); a
// list that scrolls sideways takes the wheel's turn on its own axis; nothing under the pointer, nothing
// moves.
TEST_F(RaycastTest, TheWheelScrollsTheListUnderThePointer) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    Image* area = Box("Area", canvas->transform(), {0, 0}, {300, 300});
    auto* scroll = area->gameObject()->AddComponent<ScrollRect>();
    // The content is 900 high in a view of 300. At y = -300 it spans -750 to 150, so its top edge
    // meets the view's top and the list starts at its upper end.
    Image* content = Box("Content", area->transform(), {0, -300}, {300, 900});
    scroll->content.Reset(content->rectTransform());
    scroll->horizontal = false;
    // Without inertia the content does not glide on after a notch, so exact positions can be
    // compared.
    scroll->inertia = false;
    // At 300 above the content's middle the cell fills the view exactly, so the pointer starts
    // over the button.
    Image* cell = Box("Cell", content->transform(), {0, 300}, {300, 300});
    int clicks = 0;
    cell->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Frame();
    const float top = content->rectTransform()->anchoredPosition().y;
    // The pointer is only hovering, with no button held; its position picks the list that gets the
    // wheel.
    Input::QueuePointer(Centre(), false);
    Input::QueueScroll({0, -2});
    Frame();
    EXPECT_FLOAT_EQ(content->rectTransform()->anchoredPosition().y, top + 2 * scroll->scrollSensitivity)
        << "toward the player: the rows below come up";
    // One notch back from two leaves a net shift of one scrollSensitivity.
    Input::QueueScroll({0, 1});
    Frame();
    EXPECT_FLOAT_EQ(content->rectTransform()->anchoredPosition().y, top + scroll->scrollSensitivity);
    // Only one notch is left to the top, so twenty would carry the content far past it if the edge
    // did not hold.
    Input::QueueScroll({0, 20});
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(content->rectTransform()->anchoredPosition().y, top) << "held at the top edge";
    EXPECT_EQ(clicks, 0);

    Image* strip = Box("Strip", canvas->transform(), {0, 500}, {300, 100});
    auto* sideways = strip->gameObject()->AddComponent<ScrollRect>();
    // Same layout turned sideways: at x = 300 the row spans -150 to 750, its left edge on the
    // strip's left edge.
    Image* row = Box("Row", strip->transform(), {300, 0}, {900, 100});
    sideways->content.Reset(row->rectTransform());
    sideways->vertical = false;
    sideways->inertia = false;
    Frame();
    const float left = row->rectTransform()->anchoredPosition().x;
    Input::QueuePointer(EventSystem::ScreenCenterOf(strip->rectTransform()), false);
    // The turn is on the wheel's y, but with vertical off it is applied to x: +1 lowers the row's
    // x by one scrollSensitivity.
    Input::QueueScroll({0, 1});
    Frame();
    EXPECT_FLOAT_EQ(row->rectTransform()->anchoredPosition().x, left - sideways->scrollSensitivity);
    EXPECT_FLOAT_EQ(content->rectTransform()->anchoredPosition().y, top) << "only the list under the pointer";

    // Neither list covers this point, so both positions must stay as the earlier steps left them.
    Input::QueuePointer({5, 5}, false);
    Input::QueueScroll({0, -3});
    Frame();
    EXPECT_FLOAT_EQ(row->rectTransform()->anchoredPosition().x, left - sideways->scrollSensitivity);
    EXPECT_FLOAT_EQ(content->rectTransform()->anchoredPosition().y, top);
}

TEST_F(RaycastTest, IsPointerOverUi) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    Box("Box", canvas->transform(), {0, 0});
    Input::QueuePointer(Centre(), false);
    Frame();
    EXPECT_TRUE(EventSystem::Instance().IsPointerOverGameObject());
    // The canvas is there too, but no graphic covers this corner, so it does not count as being
    // over the interface.
    Input::QueuePointer({1, 1}, false);
    Frame();
    EXPECT_FALSE(EventSystem::Instance().IsPointerOverGameObject());
}
