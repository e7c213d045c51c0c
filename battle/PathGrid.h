#pragma once
// The battle's path grid: a window of cells that follows the hero, unwalkable
// where obstacles stand, with the scheduler that serves every enemy's A* requests.
#include <memory>

#include "battle/ObstacleLayout.h"
#include "engine/path/PathScheduler.h"
#include "engine/scene/Behaviour.h"

class PathGrid : public engine::Behaviour {
public:
    static PathGrid* Build(const battle_settings::PathGridSettings& settings,
                           std::shared_ptr<const ObstacleLayout> layout, engine::Vec2 centre);
    // The grid of the loaded battle, or none.
    static PathGrid* Current() { return current_.get(); }

    // The node nearest the point, clamped to the window, with its walkable flag.
    engine::GridNode GetNearest(engine::Vec2 point) const { return graph_->GetNearest(point); }
    bool IsWalkable(engine::Vec2 point) const { return GetNearest(point).walkable; }
    engine::PathScheduler& scheduler() { return *scheduler_; }
    const engine::GridGraph& graph() const { return *graph_; }

    void Update() override;

private:
    std::shared_ptr<const ObstacleLayout> layout_;
    std::unique_ptr<engine::GridGraph> graph_;
    std::unique_ptr<engine::PathScheduler> scheduler_;

    inline static engine::Ref<PathGrid> current_;
};
