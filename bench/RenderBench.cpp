/*
 * Times the UI engine on one fixed screen: a full software redraw, a frame in which nothing
 * changed, the building of the draw list alone, and a forced layout pass. Each benchmark makes a
 * backend and then a Screen200, which fills the global World and runs the first layout before
 * timing starts. That World is shared, and a screen resets it both when made and when destroyed,
 * so only one screen may live at a time.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/World.h"
#include "platform/engine/draw/SceneRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/SoftwareRenderBackend.h"

namespace {

using namespace plat;

// A phone screen of 50 cells, each a rounded panel with an icon, a label and a button: 200 widgets.
struct Screen200 {
    // The images are given the addresses of these two sprites, so they are members: the destructor
    // body empties the world before they are destroyed.
    Sprite panel, icon;
    GameObject* root = nullptr;
    RectTransform* grid = nullptr;

    Screen200() {
        World::Instance().Reset();
        Screen::SetSize(750, 1560);
        panel.size = {140, 140};
        panel.shape = Sprite::Shape::RoundRect;
        panel.radius = 16;
        panel.color = {0.2f, 0.3f, 0.4f, 1};
        icon.size = {60, 60};
        icon.shape = Sprite::Shape::Circle;
        icon.color = {0.9f, 0.6f, 0.1f, 1};
        root = GameObject::Create("Screen", nullptr, true);
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
        root->AddComponent<GraphicRaycaster>();
        GameObject* g = GameObject::Create("Grid", root->transform(), true);
        grid = g->rectTransform();
        // Anchored along the whole top edge with the pivot there too, so the grid grows downwards
        // as its height changes; the size delta makes it 20 narrower than its parent.
        grid->SetAnchorMin({0, 1});
        grid->SetAnchorMax({1, 1});
        grid->SetPivot({0.5f, 1});
        grid->SetSizeDelta({-20, 0});
        auto* layout = g->AddComponent<GridLayoutGroup>();
        layout->cellSize = {140, 140};
        layout->spacing = {8, 8};
        layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        layout->constraintCount = 5;
        // 50 cells in 5 columns make 10 rows, and 10 cells of 140 with 9 gaps of 8 come to 1472
        // before any padding. The fitter takes the height from the layout, in place of the 0 in
        // the size delta.
        g->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 50; ++i) {
            GameObject* cell = GameObject::Create("Cell" + std::to_string(i), grid, true);
            cell->AddComponent<Image>()->SetSprite(&panel);
            cell->AddComponent<Button>();
            GameObject* ic = GameObject::Create("Icon", cell->transform(), true);
            ic->rectTransform()->SetSizeDelta({60, 60});
            ic->rectTransform()->SetAnchoredPosition({0, 20});
            auto* iconImage = ic->AddComponent<Image>();
            iconImage->SetSprite(&icon);
            iconImage->type = Image::Type::Filled;
            // Runs from 0 for the first cell to 0.98 for the last in steps of 0.02, so no two
            // icons are filled alike.
            iconImage->SetFillAmount(0.02f * i);
            GameObject* label = GameObject::Create("Label", cell->transform(), true);
            label->rectTransform()->SetAnchorMin({0, 0});
            label->rectTransform()->SetAnchorMax({1, 0});
            label->rectTransform()->SetPivot({0.5f, 0});
            label->rectTransform()->SetSizeDelta({0, 40});
            auto* text = label->AddComponent<Text>();
            text->SetText("Item " + std::to_string(i));
            text->SetFontSize(26);
            text->SetAlignment(TextAlignment::Center);
        }
        LayoutRebuilder::ForceRebuildLayoutImmediate(root->rectTransform());
    }
    ~Screen200() { World::Instance().Reset(); }
};

void BM_RenderScreen200Software(benchmark::State& state) {
    SoftwareRenderBackend backend;
    // Declared after the backend, so it is destroyed first and the world is emptied while the
    // backend still exists.
    Screen200 screen;
    SceneRenderer::Render(backend);  // warm the texture and glyph caches
    for (auto _ : state) {
        backend.Invalidate();  // drawn again although unchanged
        SceneRenderer::Render(backend);
    }
    state.counters["widgets"] = 200;
}
BENCHMARK(BM_RenderScreen200Software)->Unit(benchmark::kMillisecond);

// The same screen left alone: the frame builds its list, finds it unchanged and keeps the picture.
void BM_RenderScreen200Unchanged(benchmark::State& state) {
    SoftwareRenderBackend backend;
    Screen200 screen;
    SceneRenderer::Render(backend);
    for (auto _ : state) SceneRenderer::Render(backend);
    // The backend is new, so its count takes in the render before the loop; a figure that rises
    // with the iterations would mean that unchanged frames are drawn again.
    state.counters["drawn"] = backend.framesDrawn();
}
BENCHMARK(BM_RenderScreen200Unchanged)->Unit(benchmark::kMillisecond);

void BM_BuildDrawList200(benchmark::State& state) {
    SoftwareRenderBackend backend;  // the real text shaper measures
    Screen200 screen;
    DrawList list;
    for (auto _ : state) {
        SceneRenderer::Build(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
}
BENCHMARK(BM_BuildDrawList200)->Unit(benchmark::kMicrosecond);

void BM_ForcedLayoutRebuild200(benchmark::State& state) {
    SoftwareRenderBackend backend;
    Screen200 screen;
    float width = -20;
    for (auto _ : state) {
        // A change of the grid's width re-places every cell.
        width = width == -20 ? -40 : -20;
        // Starting from the constructor's -20, the width goes to -40, back to -20 and so on, so no
        // iteration sets the value already there. The current y is passed back to leave the
        // fitter's height alone.
        screen.grid->SetSizeDelta({width, screen.grid->sizeDelta().y});
        LayoutRebuilder::ForceRebuildLayoutImmediate(screen.root->rectTransform());
    }
}
BENCHMARK(BM_ForcedLayoutRebuild200)->Unit(benchmark::kMicrosecond);

}  // namespace
