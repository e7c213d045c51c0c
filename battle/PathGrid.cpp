/*
 * Creates the grid object with its graph and path scheduler, makes it the current one, and drives
 * both from Update. The graph asks the obstacle layout whether a cell is blocked.
 */
#include "battle/PathGrid.h"

#include "battle/BattleContext.h"
#include "engine/core/World.h"

PathGrid* PathGrid::Build(const battle_settings::PathGridSettings& settings,
                          std::shared_ptr<const ObstacleLayout> layout, engine::Vec2 centre) {
    auto* grid = engine::CreateObject("PathGrid")->AddComponent<PathGrid>();
    grid->layout_ = std::move(layout);
    // The callback keeps a bare pointer, so layout_ must hold the layout for as long as graph_
    // lives.
    const ObstacleLayout* obstacles = grid->layout_.get();
    const float margin = settings.obstacleMargin;
    grid->graph_ = std::make_unique<engine::GridGraph>(
        engine::GridSettings{.width = settings.width, .depth = settings.depth, .nodeSize = settings.nodeSize,
                             .centre = centre},
        [obstacles, margin](engine::Vec2 cell, float halfSize) { return obstacles->Blocks(cell, halfSize, margin); });
    grid->scheduler_ = std::make_unique<engine::PathScheduler>(
        *grid->graph_, engine::PathSchedulerSettings{.expansionsPerFrame = settings.expansionsPerFrame});
    current_ = grid;
    return grid;
}

void PathGrid::Update() {
    // The window moves before the scheduler runs, so this frame's searches see the new cells.
    // Without a hero it stays put.
    if (const engine::GameObject* hero = BattleContext::CurrentHero()) graph_->MoveTo(hero->transform().position());
    scheduler_->Update();
}
