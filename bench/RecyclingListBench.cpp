#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/World.h"
#include "platform/engine/draw/SceneRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RecyclableScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/SoftwareRenderBackend.h"

namespace {

using namespace plat;

// The chain screen's shape: 124 rows of 210 (120 nodes and two empty rows at each end) in a 1150-high
// view; a row is a node disc with an icon, a value text, a level badge with its text and a track segment.
constexpr int kRows = 124;
constexpr float kRowHeight = 210;

const char* kCell = R"({"name": "Cell", "rect": true, "active": false,
  "components": [{"type": "RectTransform", "sizeDelta": [750, 210]}],
  "children": [
    {"name": "line", "rect": true, "components": [{"type": "RectTransform", "anchoredPosition": [-130, 0],
      "pivot": [0.5, 0], "sizeDelta": [14, 210]}, {"type": "Image", "color": "#3a4563"}]},
    {"name": "node", "rect": true, "components": [{"type": "RectTransform", "anchoredPosition": [-130, 0],
      "sizeDelta": [150, 150]}, {"type": "Image", "color": "#4b5572"}],
      "children": [{"name": "icon", "rect": true, "components": [{"type": "RectTransform", "sizeDelta": [96, 96]},
        {"type": "Image", "color": "#f59e0b"}]}]},
    {"name": "value", "rect": true, "components": [{"type": "RectTransform", "anchoredPosition": [85, 0],
      "sizeDelta": [260, 64]}, {"type": "Text", "text": "+150", "fontSize": 40}]},
    {"name": "badge", "rect": true, "components": [{"type": "RectTransform", "anchoredPosition": [-295, 0],
      "sizeDelta": [120, 60]}, {"type": "Image", "color": "#f5c542"}],
      "children": [{"name": "level", "rect": true, "components": [{"type": "RectTransform", "stretch": true},
        {"type": "Text", "text": "7", "fontSize": 34}]}]}]})";

nlohmann::json ListTemplate(const char* scrollType) {
    auto list = nlohmann::json::parse(R"({"name": "List", "rect": true,
      "components": [{"type": "RectTransform", "sizeDelta": [750, 1150]}, {"type": "RectMask2D"}],
      "children": [{"name": "Content", "rect": true, "components": [{"type": "RectTransform", "sizeDelta": [0, 0]}],
        "children": []}]})");
    list["components"].push_back({{"type", scrollType}, {"content", "Content"}, {"inertia", false}});
    list["children"][0]["children"].push_back(nlohmann::json::parse(kCell));
    return list;
}

struct Rows : IRecyclableScrollRectDataSource {
    int GetItemCount() override { return kRows; }
    void SetCell(RectTransform* cell, int index) override {
        auto* text = cell->Find("value")->gameObject()->GetComponent<Text>();
        if (!text) return;
        std::string value = std::to_string(index * 5);
        value.insert(value.begin(), '+');
        text->SetText(value);
    }
};

// A phone screen with one list on a canvas; Fling moves it as a fling does, one frame at a time.
struct ListScreen {
    GameObject* root = nullptr;
    RectTransform* content = nullptr;
    float offset = 0;
    float step = 45;  // pixels a frame: a quick fling at 60 frames a second

    explicit ListScreen(bool recycling) {
        World::Instance().Reset();
        Screen::SetSize(750, 1560);
        root = GameObject::Create("Screen", nullptr, true);
        root->AddComponent<Canvas>();
        auto json =
            std::make_shared<nlohmann::json>(ListTemplate(recycling ? "RecyclableScrollRect" : "ScrollRect"));
        (*json)["components"].back()["prototypeCell"] = "Content/Cell";
        if (!recycling) (*json)["components"].back().erase("prototypeCell");
        GameObject* list = TemplateReader::InstantiateJson(json, "list.json", root->transform());
        content = list->transform()->Find("Content")->gameObject()->rectTransform();
        if (recycling) {
            auto* recycled = list->GetComponent<RecyclableScrollRect>();
            recycled->SetDataSource(&rows);
            recycled->ReloadData();
            return;
        }
        // Every row made up front, as a plain list does.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, kRows * kRowHeight});
        GameObject* proto = content->Find("Cell")->gameObject();
        for (int i = 0; i < kRows; ++i) {
            GameObject* cell = GameObject::Instantiate(proto, content, false);
            RectTransform* rect = cell->rectTransform();
            rect->SetAnchorMin({0.5f, 1});
            rect->SetAnchorMax({0.5f, 1});
            rect->SetPivot({0.5f, 1});
            rect->SetAnchoredPosition({0, -i * kRowHeight});
            cell->SetActive(true);
            rows.SetCell(rect, i);
        }
    }
    ~ListScreen() { World::Instance().Reset(); }

    void Fling() {
        offset += step;
        if (offset <= 0 || offset >= kRows * kRowHeight - 1150) step = -step;
        content->SetAnchoredPosition({0, offset});
    }
    Rows rows;
};

void Run(benchmark::State& state, bool recycling) {
    SoftwareRenderBackend backend;
    ListScreen screen(recycling);
    World::Instance().StepFrame();
    SceneRenderer::Render(backend);  // warm the texture and glyph caches
    for (auto _ : state) {
        screen.Fling();
        World::Instance().StepFrame();
        SceneRenderer::Render(backend);
    }
    int objects = 0;
    for (Transform* t : screen.content->gameObject()->GetComponentsInChildren<Transform>(true))
        objects += t != nullptr;
    state.counters["objects"] = objects;
}

// A frame of a fling through the chain: the world's frame (the list refills the rows that come in) and
// drawing on the software renderer.
void BM_FlingRecyclingList120(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_FlingRecyclingList120)->Unit(benchmark::kMillisecond);

// The same fling over a list that made all 124 rows.
void BM_FlingListOfEveryCell120(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_FlingListOfEveryCell120)->Unit(benchmark::kMillisecond);

// Opening the screen: the list and the rows it makes, the first frame and its drawing.
void Open(benchmark::State& state, bool recycling) {
    SoftwareRenderBackend backend;
    for (auto _ : state) {
        ListScreen screen(recycling);
        World::Instance().StepFrame();
        backend.Invalidate();  // the same screen again: drawn all the same
        SceneRenderer::Render(backend);
    }
}
void BM_OpenRecyclingList120(benchmark::State& state) {
    Open(state, true);
}
BENCHMARK(BM_OpenRecyclingList120)->Unit(benchmark::kMillisecond);
void BM_OpenListOfEveryCell120(benchmark::State& state) {
    Open(state, false);
}
BENCHMARK(BM_OpenListOfEveryCell120)->Unit(benchmark::kMillisecond);

}  // namespace
