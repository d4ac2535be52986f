// The engine's per-frame shortcuts answer as the full work they replace: component casts, the layout
// redone only under changed objects, the root canvases found without a walk, and the pointer's hit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "platform/core/FastCast.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"

using namespace plat;

namespace {

// Compares FastCast with dynamic_cast for one target type, through a plain and a const pointer;
// both must give the same address, or null together. c must not be null, because the failure
// message asks it for its type name.
template <class T>
void ExpectCastsAgree(Component* c) {
    // Twice: the first answer is worked out, the second remembered.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(FastCast<T>(c), dynamic_cast<T*>(c)) << c->TypeName() << " as " << typeid(T).name();
        const Component* k = c;
        EXPECT_EQ(FastCast<const T>(k), dynamic_cast<const T*>(k));
    }
}

}  // namespace

// The expected sizes and the pointer position below rely on the base fixture's fresh world and its
// 750 x 1560 screen.
class HotPathTest : public EngineTest {};

// Every component type against every target, interfaces at an offset of the object included.
TEST_F(HotPathTest, FastCastAnswersAsDynamicCast) {
    GameObject* ui = GameObject::Create("UI", nullptr, true);
    GameObject* body = GameObject::Create("Body");
    // The order matters: the lookups at the end of the test take components[4] as the Button and
    // components[8] as the BoxCollider2D.
    std::vector<Component*> components = {
        ui->rectTransform(),
        body->transform(),
        ui->AddComponent<Canvas>(),
        ui->AddComponent<Image>(),
        ui->AddComponent<Button>(),
        ui->AddComponent<LayoutElement>(),
        ui->AddComponent<Text>(),
        body->AddComponent<Rigidbody2D>(),
        body->AddComponent<BoxCollider2D>(),
    };
    for (Component* c : components) {
        ExpectCastsAgree<Component>(c);
        ExpectCastsAgree<Transform>(c);
        ExpectCastsAgree<RectTransform>(c);
        ExpectCastsAgree<Graphic>(c);
        ExpectCastsAgree<Image>(c);
        ExpectCastsAgree<Text>(c);
        ExpectCastsAgree<Selectable>(c);
        // An interface can sit at another address than the Component it belongs to, so remembering
        // a mere yes or no would not be enough for these two.
        ExpectCastsAgree<IPointerClickHandler>(c);
        ExpectCastsAgree<IPointerDownHandler>(c);
        ExpectCastsAgree<Collider2D>(c);
        // The list holds a box collider but no circle, so this target must give null even for a
        // component that shares the Collider2D base.
        ExpectCastsAgree<CircleCollider2D>(c);
    }
    Component* none = nullptr;
    // A null pointer has no type to look up and must come back as null.
    EXPECT_EQ(FastCast<Image>(none), nullptr);
    // Through the object's lookups too.
    EXPECT_EQ(ui->GetComponent<IPointerClickHandler>(), dynamic_cast<IPointerClickHandler*>(components[4]));
    EXPECT_EQ(body->GetComponent<Collider2D>(), components[8]);
}

// After each change the layout the frame made is the layout a full rebuild makes: a change reaches the
// groups above it, below it and those it left.
TEST_F(HotPathTest, TheLayoutRedoneUnderMarkedObjectsIsTheFullLayout) {
    // Builds a column of three rows with three cells each. The groups are nested, so a change in
    // one cell can reach its row and the column above, and a change in the list's width reaches
    // down to the rows.
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    auto rect = [](const char* name, Transform* parent, Vector2 size) {
        GameObject* o = GameObject::Create(name, parent, true);
        o->rectTransform()->SetSizeDelta(size);
        return o->rectTransform();
    };
    RectTransform* list = rect("List", canvas->transform(), {400, 0});
    auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 6;
    column->childControlHeight = true;
    column->childForceExpandHeight = false;
    list->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> rows, cells;
    for (int r = 0; r < 3; ++r) {
        RectTransform* row = rect("Row", list, {400, 10});
        auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        h->spacing = 4;
        h->childControlWidth = true;
        h->childForceExpandWidth = false;
        // Rows ask for 40, 50 and 60 and the cells within them for 30, 50 and 70. With unequal
        // sizes, a hidden or moved object shifts its neighbours by an amount that tells which one
        // is gone.
        row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 40.0f + 10.0f * r;
        rows.push_back(row);
        for (int c = 0; c < 3; ++c) {
            RectTransform* cell = rect("Cell", row, {10, 10});
            cell->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 30.0f + 20.0f * c;
            // cells[i] starts in row i / 3 at place i % 3: cells[4] is the middle of the second
            // row, cells[8] the end of the third.
            cells.push_back(cell);
        }
    }
    // A sibling of the list that no layout group places, so moving it gives the groups nothing to
    // do.
    RectTransform* elsewhere = rect("Elsewhere", canvas->transform(), {50, 50});

    std::vector<RectTransform*> all;
    // A std::function rather than auto, because the lambda has to call itself by name.
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
        if (auto* r = o->rectTransform()) all.push_back(r);
        for (auto& ch : o->children()) collect(ch.get());
    };
    auto snapshot = [&] {
        // The tree is walked anew for each snapshot, since the changes add, move and destroy
        // objects; pointers kept from an earlier walk would dangle once cells[8] is destroyed.
        all.clear();
        collect(canvas);
        std::vector<float> v;
        for (RectTransform* r : all) {
            v.insert(v.end(), {r->anchoredPosition().x, r->anchoredPosition().y, r->sizeDelta().x,
                               r->sizeDelta().y, r->anchorMin().x, r->anchorMax().y});
        }
        return v;
    };
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes run in this order on one tree and build on each other: the first row is hidden
    // in one step and shown again several steps later, after the list was widened, so it must
    // catch up with what it missed.
    const std::vector<Change> changes = {
        {"first layout", [] {}},
        {"a cell hidden", [&] { cells[1]->gameObject()->SetActive(false); }},
        {"a cell moved to another row", [&] { cells[4]->SetParent(rows[2], false); }},
        {"a row hidden", [&] { rows[0]->gameObject()->SetActive(false); }},
        {"a cell made under a row",
         [&] {
             // The new cell is not added to cells, so the indexes used by later changes stay as
             // they are.
             rect("New", rows[1], {10, 10})->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 90;
         }},
        {"the list widened",
         [&] {
             // Only the width changes; the height is handed back as it stands because the fitter
             // sets it.
             list->SetSizeDelta({600, list->sizeDelta().y});
         }},
        {"a row's element off, then only an unrelated object moved",
         [&] {
             // The inner Frame lays out the row without its element. The step's own Frame then
             // sees only the unrelated move, and must neither undo that layout nor still owe part
             // of it.
             rows[1]->GetComponent<LayoutElement>()->SetEnabled(false);
             Frame();
             elsewhere->SetAnchoredPosition({10, 10});
         }},
        {"a cell destroyed", [&] { Object::DestroyImmediate(cells[8]->gameObject()); }},
        {"the row shown again", [&] { rows[0]->gameObject()->SetActive(true); }},
        {"the screen resized", [] { Screen::SetSize(1080, 2340); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        Frame();
        // The frame's result has to be copied before the full rebuild writes over it. If the frame
        // missed an object, the rebuild moves it and the two snapshots differ. The rebuild also
        // leaves a full layout behind, so a miss shows up under the change that caused it instead
        // of carrying on into the next.
        const std::vector<float> framed = snapshot();
        LayoutRebuilder::ForceRebuildLayoutImmediate(canvas->rectTransform());
        EXPECT_EQ(framed, snapshot());
    }
}

// Root canvases are every enabled canvas with no enabled canvas above it, active or not.
TEST_F(HotPathTest, RootCanvasesAreFittedWithoutAWalk) {
    auto canvasAt = [](const char* name, Transform* parent, bool enabled) {
        GameObject* o = GameObject::Create(name, parent, true);
        // A size no screen has here: a canvas that is fitted takes the screen's size, and one that
        // is left alone stays at 10 x 10.
        o->rectTransform()->SetSizeDelta({10, 10});
        o->AddComponent<Canvas>()->SetEnabled(enabled);
        return o;
    };
    GameObject* root = canvasAt("Root", nullptr, true);
    GameObject* nested = canvasAt("Nested", root->transform(), true);
    GameObject* off = canvasAt("Off", nullptr, false);
    // The canvas above is disabled and does not count, so this one is a root and is fitted.
    GameObject* underOff = canvasAt("UnderOff", off->transform(), true);
    GameObject* plain = GameObject::Create("Plain", nullptr, true);
    // A parent without a canvas does not stop this one from being a root, though it is not at the
    // top of the tree.
    GameObject* underPlain = canvasAt("UnderPlain", plain->transform(), true);
    GameObject* inactive = canvasAt("Inactive", nullptr, true);
    inactive->SetActive(false);
    Canvas::UpdateRootCanvases();
    const Vector2 screen{750, 1560};
    EXPECT_EQ(root->rectTransform()->sizeDelta(), screen);
    EXPECT_EQ(nested->rectTransform()->sizeDelta(), Vector2(10, 10));
    EXPECT_EQ(off->rectTransform()->sizeDelta(), Vector2(10, 10));
    EXPECT_EQ(underOff->rectTransform()->sizeDelta(), screen);
    EXPECT_EQ(underPlain->rectTransform()->sizeDelta(), screen);
    EXPECT_EQ(inactive->rectTransform()->sizeDelta(), screen);
    // If the list kept the destroyed canvas, the update below would reach for an object that is
    // gone.
    Object::DestroyImmediate(root);  // a destroyed canvas leaves the list
    Screen::SetSize(1080, 2340);
    Canvas::UpdateRootCanvases();
    // screen still holds the old 750 x 1560, so a different size shows that the surviving root was
    // fitted again.
    EXPECT_NE(underOff->rectTransform()->sizeDelta(), screen);
}

// The frame's hit is answered again only while nothing on the screen changed.
TEST_F(HotPathTest, TheFramesHitFollowsTheScreen) {
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    GameObject* box = GameObject::Create("Box", canvas->transform(), true);
    // Centred on the canvas, the box covers x 275 to 475 and y 680 to 880, with the pointer at its
    // middle.
    box->rectTransform()->SetSizeDelta({200, 200});
    box->AddComponent<Image>();
    // A queued pointer takes effect in the next Frame, so the first question can only be asked
    // after it.
    Input::QueuePointer({375, 780}, true);
    Frame();
    EXPECT_TRUE(EventSystem::Instance().IsPointerOverGameObject());
    // The question just asked may have left a remembered hit. Hiding the box must drop it at once,
    // or the next answer would still be true.
    box->SetActive(false);  // in the same frame
    EXPECT_FALSE(EventSystem::Instance().IsPointerOverGameObject());
    // The same holds the other way round: the miss just given must not outlive the box coming
    // back.
    box->SetActive(true);
    EXPECT_TRUE(EventSystem::Instance().IsPointerOverGameObject());
    // The press is released and a frame stepped, so that the event system sees it end before the
    // world is reset.
    Input::QueuePointer({375, 780}, false);
    Frame();
}
