#include <benchmark/benchmark.h>

#include "CrowdedBattle.h"
#include "platform/engine/draw/SceneRenderer.h"
#include "platform/render/SoftwareRenderBackend.h"

namespace {

using bench::CrowdedBattle;

// The frame's update without drawing: modules, entities, skeletons, tweens, physics.
void BM_CrowdedBattleUpdate(benchmark::State& state) {
    CrowdedBattle battle;
    for (auto _ : state) {
        battle.TopUpShots(12);
        battle.loop.Step();
    }
    state.counters["entities"] = static_cast<double>(battle.control->entityLoader()->GetAllEntities().size());
}
BENCHMARK(BM_CrowdedBattleUpdate)->Unit(benchmark::kMillisecond);

// Drawing the same frame in the software back end.
void BM_CrowdedBattleRender(benchmark::State& state) {
    CrowdedBattle battle;
    plat::SoftwareRenderBackend backend;
    battle.TopUpShots(12);
    for (int i = 0; i < 10; ++i) battle.loop.Step();
    for (auto _ : state) {
        backend.Invalidate();  // the same frame drawn again, not kept
        plat::SceneRenderer::Render(backend);
    }
    state.counters["entities"] = static_cast<double>(battle.control->entityLoader()->GetAllEntities().size());
}
BENCHMARK(BM_CrowdedBattleRender)->Unit(benchmark::kMillisecond);

}  // namespace
