/*
 * Compares a walkable grid that follows the hero with the obstacle layout it was built from. Grid
 * and test share one layout, so expected obstacles come from ObstacleAt and are checked against
 * the walkable cells. Reachable floods the grid and is compared with WalkableCount to show that no
 * open cell is cut off. After the hero is moved, a frame must run before the grid is read, because
 * that is when it recentres.
 */
#include "battle/PathGrid.h"

#include <deque>
#include <memory>
#include <vector>

#include "engine/path/PathRequester.h"
#include "tests/battle/BattleTestScene.h"

namespace battle_test {
namespace {

using battle_settings::kGround;
using battle_settings::kPathGrid;
using engine::GridCell;
using engine::Vec2;

class PathGridTest : public BattleScene {
protected:
    std::shared_ptr<const ObstacleLayout> layout = std::make_shared<ObstacleLayout>(kGround);
    PathGrid* grid = PathGrid::Build(kPathGrid, layout, {});

    // Obstacles whose footprint lies wholly inside the grid's window.
    std::vector<ObstaclePlacement> ObstaclesInWindow() const {
        std::vector<ObstaclePlacement> found;
        const engine::GridGraph& graph = grid->graph();
        const Vec2 low = graph.CellCentre(graph.MinCell());
        const Vec2 high = low + Vec2{float(graph.Width() - 1), float(graph.Depth() - 1)} * graph.NodeSize();
        // The outermost tiles are skipped on all four sides, since the window may cut through them
        // and an obstacle there could be partly outside.
        for (int y = layout->TileAt(low).y + 1; y < layout->TileAt(high).y; ++y) {
            for (int x = layout->TileAt(low).x + 1; x < layout->TileAt(high).x; ++x) {
                if (auto obstacle = layout->ObstacleAt({x, y})) found.push_back(*obstacle);
            }
        }
        return found;
    }

    // Cells reachable from `from` by 8-connected steps that cut no blocked corner.
    int Reachable(GridCell from) const {
        const engine::GridGraph& graph = grid->graph();
        std::vector<bool> seen(graph.NodeCount());
        // Cell coordinates can be negative, so the lowest cell is subtracted to get an index from
        // 0.
        auto index = [&](GridCell c) { return (c.y - graph.MinCell().y) * graph.Width() + (c.x - graph.MinCell().x); };
        std::deque<GridCell> open{from};
        seen[index(from)] = true;
        int count = 0;
        while (!open.empty()) {
            const GridCell cell = open.front();
            open.pop_front();
            ++count;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const GridCell next{cell.x + dx, cell.y + dy};
                    // The walkable test has to come first: a cell beyond the window would give an
                    // index outside seen.
                    if (!graph.IsWalkable(next) || seen[index(next)]) continue;
                    // A diagonal step needs both cells beside it to be open, otherwise it would
                    // cut across a blocked corner.
                    if (dx && dy && (!graph.IsWalkable({cell.x + dx, cell.y}) || !graph.IsWalkable({cell.x, cell.y + dy})))
                        continue;
                    // Marked when queued and not when taken out, so a cell with several open
                    // neighbours is counted once.
                    seen[index(next)] = true;
                    open.push_back(next);
                }
            }
        }
        return count;
    }

    int WalkableCount() const {
        int count = 0;
        for (int i = 0; i < grid->graph().NodeCount(); ++i) count += grid->graph().NodeAt(i).walkable;
        return count;
    }
};

TEST_F(PathGridTest, CellsUnderAnObstacleAreUnwalkableAndOpenGroundIsWalkable) {
    EXPECT_TRUE(grid->IsWalkable({}));
    PlaceHero({-2000.0f, 700.0f});
    Frames(1);
    const std::vector<ObstaclePlacement> obstacles = ObstaclesInWindow();
    // Guards against a window with hardly any obstacles, where the loop would pass without
    // checking much.
    ASSERT_GE(obstacles.size(), 3u);
    for (const ObstaclePlacement& obstacle : obstacles) {
        const Vec2 half = kGround.obstacles[obstacle.kind].footprint * 0.5f;
        for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, half.y}, Vec2{}}) {
            // Scaled by 0.99 to stay just inside the footprint and not on its border.
            EXPECT_FALSE(grid->IsWalkable(obstacle.foot + corner * 0.99f));
        }
        // Blocking reaches past the footprint by the margin, and a point is judged by its whole
        // cell, so one more node size is needed to be surely in the open.
        const float clear = kPathGrid.obstacleMargin + kPathGrid.nodeSize;
        EXPECT_TRUE(grid->IsWalkable(obstacle.foot + Vec2{0.0f, -half.y - clear}));
    }
}

TEST_F(PathGridTest, EveryWalkableCellCanBeReachedFromTheHero) {
    const GridCell start = grid->GetNearest({}).cell;
    EXPECT_EQ(Reachable(start), WalkableCount());
    EXPECT_GT(WalkableCount(), grid->graph().NodeCount() * 85 / 100);
}

TEST_F(PathGridTest, FollowsTheHeroAndKeepsMatchingTheField) {
    PlaceHero({5000.0f, -3000.0f});
    Frames(1);
    // The centre may lag behind the hero by up to one node, as the window need not sit exactly on
    // the hero.
    EXPECT_LE((grid->graph().Centre() - Vec2{5000.0f, -3000.0f}).magnitude(), kPathGrid.nodeSize);
    for (const ObstaclePlacement& obstacle : ObstaclesInWindow()) EXPECT_FALSE(grid->IsWalkable(obstacle.foot));
    EXPECT_EQ(Reachable(grid->GetNearest(hero->transform().position()).cell), WalkableCount());
}

TEST_F(PathGridTest, PathsLeadAroundObstacles) {
    const std::vector<ObstaclePlacement> obstacles = ObstaclesInWindow();
    ASSERT_FALSE(obstacles.empty());
    const Vec2 foot = obstacles.front().foot;
    engine::PathRequester requester(grid->scheduler());
    engine::PathResult result;
    bool done = false;
    // The straight line runs through the foot of the obstacle, so a valid path has to bend around
    // it. The callback writes to locals by reference, and the frame below must deliver the result
    // while they are still alive.
    requester.StartPath(foot + Vec2{0.0f, -40.0f}, foot + Vec2{0.0f, 40.0f}, [&](const engine::PathResult& r) {
        result = r;
        done = true;
    });
    Frames(1);
    ASSERT_TRUE(done);
    EXPECT_FALSE(result.error);
    ASSERT_GE(result.waypoints.size(), 2u);
    for (Vec2 waypoint : result.waypoints) EXPECT_TRUE(grid->IsWalkable(waypoint));
    EXPECT_NEAR(result.waypoints.back().y, foot.y + 40.0f, kPathGrid.nodeSize);
}

}  // namespace
}  // namespace battle_test
