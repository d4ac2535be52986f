#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RecyclableScrollRect.h"

using namespace plat;

namespace {

// Counts how often a cell object comes into view and leaves it.
class ProbeCell : public Component {
    PLAT_COMPONENT("Test.ProbeCell")
public:
    int enables = 0;
    int disables = 0;
    int shownIndex = -1;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};
PLAT_REGISTER_COMPONENT(ProbeCell);

class Rows : public IRecyclableScrollRectDataSource {
public:
    int count = 124;
    std::map<int, int> filled;  // row -> times filled
    int GetItemCount() override { return count; }
    void SetCell(RectTransform* cell, int index) override {
        ++filled[index];
        cell->gameObject()->GetComponent<ProbeCell>()->shownIndex = index;
    }
};

// A 1000-high view over rows of 200: five rows and the edge of a sixth fit.
const char* kList = R"({"name": "List", "rect": true,
  "components": [{"type": "RectTransform", "sizeDelta": [600, 1000]},
                 {"type": "RecyclableScrollRect", "content": "Content", "prototypeCell": "Content/Cell",
                  "movementType": "Clamped", "inertia": false}],
  "children": [{"name": "Content", "rect": true,
    "components": [{"type": "RectTransform", "sizeDelta": [0, 0]}],
    "children": [{"name": "Cell", "rect": true, "active": false,
      "components": [{"type": "RectTransform", "sizeDelta": [600, 200]}, {"type": "Test.ProbeCell"}]}]}]})";

class RecyclableScrollRectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = TemplateReader::InstantiateJson(std::make_shared<nlohmann::json>(nlohmann::json::parse(kList)),
                                               "list.json");
        ASSERT_NE(root, nullptr);
        list = root->GetComponent<RecyclableScrollRect>();
        list->SetDataSource(&rows);
    }
    std::set<int> ShownRows() const {
        std::set<int> shown;
        for (int i = 0; i < rows.count; ++i) {
            if (RectTransform* c = list->CellAt(i)) {
                EXPECT_TRUE(c->gameObject()->activeSelf());
                EXPECT_EQ(c->gameObject()->GetComponent<ProbeCell>()->shownIndex, i);
                EXPECT_EQ(c->gameObject()->name(), "Cell_" + std::to_string(i));
                shown.insert(i);
            }
        }
        return shown;
    }
    static std::set<int> Range(int a, int b) {
        std::set<int> s;
        for (int i = a; i <= b; ++i) s.insert(i);
        return s;
    }
    GameObject* root = nullptr;
    RecyclableScrollRect* list = nullptr;
    Rows rows;
};

}  // namespace

TEST_F(RecyclableScrollRectTest, ReloadFillsOnlyTheRowsInView) {
    list->ReloadData();
    EXPECT_EQ(list->itemCount(), 124);
    EXPECT_FLOAT_EQ(list->maxScrollOffset(), 124 * 200 - 1000);
    EXPECT_EQ(ShownRows(), Range(0, 5));
    EXPECT_EQ(list->cellObjectCount(), 6);
    EXPECT_EQ(rows.filled.size(), 6u);
    rows.count = 3;  // fewer rows than the view holds
    list->ReloadData();
    EXPECT_EQ(ShownRows(), Range(0, 2));
    EXPECT_FLOAT_EQ(list->maxScrollOffset(), 0);
}

// The lower edge of the row goes to the middle of the view, within the list's ends; -1 and rows that do
// not exist show the top.
TEST_F(RecyclableScrollRectTest, ScrollToIndexPutsTheLowerEdgeOnTheMiddleClamped) {
    list->ReloadData();
    struct Case {
        int index;
        float offset;
        int first, last;
    } cases[] = {
        {10, 11 * 200 - 500, 8, 13},  // lower edge 2200 at the middle
        {0, 0, 0, 5},                 // would go above the top
        {1, 0, 0, 5},
        {3, 300, 1, 6},
        {123, 124 * 200 - 1000, 119, 123},  // would go past the bottom
        {121, 124 * 200 - 1000, 119, 123},
        {-1, 0, 0, 5},
        {124, 0, 0, 5},
    };
    for (const Case& c : cases) {
        list->ScrollToIndex(c.index);
        EXPECT_FLOAT_EQ(list->scrollOffset(), c.offset) << c.index;
        EXPECT_EQ(list->firstVisibleIndex(), c.first) << c.index;
        EXPECT_EQ(list->lastVisibleIndex(), c.last) << c.index;
        EXPECT_EQ(ShownRows(), Range(c.first, c.last)) << c.index;
    }
    EXPECT_LE(list->cellObjectCount(), 7) << "cells are reused, not made per row";
}

TEST_F(RecyclableScrollRectTest, ScrollingReusesCellsAndSwitchesThemAsTheyLeaveAndEnter) {
    list->ReloadData();
    rows.filled.clear();
    // Through the whole list, 37 units a frame, as a fling would move it.
    for (float y = 0; y <= list->maxScrollOffset(); y += 37) {
        RectTransform* content = list->content.get();
        content->SetAnchoredPosition({0, y});
        Frame();
        const int first = static_cast<int>(y / 200);
        EXPECT_EQ(list->firstVisibleIndex(), first) << y;
        EXPECT_EQ(ShownRows(), Range(first, std::min(123, static_cast<int>((y + 1000) / 200)))) << y;
    }
    EXPECT_LE(list->cellObjectCount(), 7);
    for (int i = 6; i < 124; ++i)
        EXPECT_EQ(rows.filled[i], 1) << "row " << i << " is filled once as it enters";
    // Every cell left the view as often as it came in, but for the ones still in view.
    int inView = 0;
    for (Transform* t :
         root->transform()->Find("Content")->gameObject()->GetComponentsInChildren<Transform>(true)) {
        auto* probe = t->gameObject()->GetComponent<ProbeCell>();
        if (!probe || t->gameObject() == list->prototypeCell->gameObject()) continue;
        EXPECT_EQ(probe->enables - probe->disables, t->gameObject()->activeSelf() ? 1 : 0);
        inView += t->gameObject()->activeSelf();
    }
    EXPECT_EQ(inView, 6);
}

TEST_F(RecyclableScrollRectTest, ReloadAndScrollToIndexRefillEveryCellInView) {
    list->ReloadData();
    list->ScrollToIndex(10);
    rows.filled.clear();
    list->ScrollToIndex(10);
    EXPECT_EQ(rows.filled.size(), 6u) << "a scroll to an index rebuilds even when the rows stay";
    rows.filled.clear();
    list->ReloadData();
    EXPECT_EQ(rows.filled.size(), 6u);
}

TEST_F(RecyclableScrollRectTest, TheDragBeginActionRunsBeforeTheDrag) {
    list->ReloadData();
    int begun = 0;
    list->onBeginDragAction = [&] { ++begun; };
    PointerEventData e;
    list->OnBeginDrag(e);
    EXPECT_EQ(begun, 1);
}

// The wheel moves the list as a drag does: toward the player shows the rows below, the rows in view follow,
// and the ends hold (no bounce past them).
TEST_F(RecyclableScrollRectTest, TheWheelScrollsTheRowsWithinTheEnds) {
    list->ReloadData();
    PointerEventData e;
    auto turn = [&](float notches) {
        e.scrollDelta = {0, notches};
        list->OnScroll(e);
        Frame();
    };
    turn(-5);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 5 * list->scrollSensitivity);
    EXPECT_EQ(list->firstVisibleIndex(), 1);
    EXPECT_EQ(ShownRows(), Range(1, 6));
    turn(2);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 3 * list->scrollSensitivity);
    turn(10);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0) << "held at the top";
    turn(-1000);
    EXPECT_FLOAT_EQ(list->scrollOffset(), list->maxScrollOffset()) << "held at the bottom";
    EXPECT_EQ(ShownRows(), Range(119, 123));
    EXPECT_LE(list->cellObjectCount(), 7);
}
