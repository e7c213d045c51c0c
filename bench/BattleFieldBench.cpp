// The endless field's cost: scanning the path grid's window against the obstacle
// layout, and following a walking hero with the grid and the ground.
#include <benchmark/benchmark.h>

#include "battle/BattleSettings.h"
#include "battle/ObstacleLayout.h"
#include "engine/path/GridGraph.h"

namespace {

using battle_settings::kGround;
using battle_settings::kPathGrid;

engine::GridGraph FieldGraph(const ObstacleLayout& layout) {
    return engine::GridGraph(
        {.width = kPathGrid.width, .depth = kPathGrid.depth, .nodeSize = kPathGrid.nodeSize, .centre = {}},
        [&layout](engine::Vec2 centre, float halfSize) {
            return layout.Blocks(centre, halfSize, kPathGrid.obstacleMargin);
        });
}

// Every cell of the window: what a fresh grid costs at the battle's start.
void BM_FieldScanAll(benchmark::State& state) {
    const ObstacleLayout layout(kGround);
    engine::GridGraph graph = FieldGraph(layout);
    for (auto _ : state) {
        graph.ScanAll();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * graph.NodeCount());
}
BENCHMARK(BM_FieldScanAll);

// A hero walking diagonally at 120 units a second, one frame per iteration.
void BM_FieldFollowHero(benchmark::State& state) {
    const ObstacleLayout layout(kGround);
    engine::GridGraph graph = FieldGraph(layout);
    engine::Vec2 hero;
    for (auto _ : state) {
        hero += engine::Vec2{2.0f, 1.0f};
        graph.MoveTo(hero);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FieldFollowHero);

}  // namespace
