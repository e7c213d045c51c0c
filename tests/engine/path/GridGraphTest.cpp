/*
 * Checks a window of walkable flags laid over the world: where its cells lie, how points map to
 * nodes, how open ground is found, and how moving or rescanning keeps the flags right. The graph
 * learns of obstacles through the query it was built with, so tests count those calls, or change
 * the answers between them, to see which cells were looked at. Nodes are numbered row by row from
 * the window's lower-left cell, also after a move.
 */
#include "engine/path/GridGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "tests/engine/path/AsciiWorld.h"

namespace engine {
namespace {

using test::AsciiWorld;

// 4 x 3 cells of size 2 centred on (10, -5): the lower-left corner is (6, -8).
GridGraph OffsetGraph(float* halfSizeSeen = nullptr) {
    return GridGraph({.width = 4, .depth = 3, .nodeSize = 2.0f, .centre = {10.0f, -5.0f}},
                     [halfSizeSeen](Vec2 centre, float halfSize) {
                         if (halfSizeSeen) *halfSizeSeen = halfSize;
                         // Column centres lie at x = 7, 9, 11 and 13, so columns 0 and 1 are
                         // walkable and columns 2 and 3 are blocked.
                         return centre.x > 10.0f;
                     });
}

TEST(GridGraphGeometry, NodesSitOnCellCentresWithFlagsFromTheQuery) {
    float halfSize = 0.0f;
    const GridGraph graph = OffsetGraph(&halfSize);
    EXPECT_EQ(halfSize, 1.0f);
    EXPECT_EQ(graph.Centre(), (Vec2{10.0f, -5.0f}));
    for (int index = 0; index < graph.NodeCount(); ++index) {
        const GridNode node = graph.NodeAt(index);
        const Vec2 expected{7.0f + 2.0f * (index % 4), -7.0f + 2.0f * (index / 4)};
        EXPECT_EQ(node.position, expected) << index;
        EXPECT_EQ(node.walkable, index % 4 < 2) << index;
        EXPECT_EQ(node.index, index);
        EXPECT_EQ(graph.CellAt(node.position), node.cell);
    }
}

// GetNearest pays no heed to walkability. For (10, -100), x gives column (10 - 6) / 2 = 2 and y is
// clamped to row 0, so the answer is node 2 although it is blocked.
TEST(GridGraphGeometry, GetNearestClampsPointsOutsideTheWindow) {
    const GridGraph graph = OffsetGraph();
    const struct {
        Vec2 point;
        int index;
    } cases[] = {
        {{7.0f, -7.0f}, 0},      {{9.99f, -5.0f}, 5},   {{6.01f, -2.01f}, 8},
        {{100.0f, 100.0f}, 11},  {{-100.0f, -100.0f}, 0}, {{10.0f, -100.0f}, 2},
    };
    for (const auto& c : cases) {
        const GridNode node = graph.GetNearest(c.point);
        EXPECT_EQ(node.index, c.index) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(node.position, graph.NodeAt(c.index).position);
        EXPECT_EQ(node.walkable, c.index % 4 < 2);
    }
}

TEST(GridGraphNearestWalkable, FindsTheClosestWalkableCentre) {
    AsciiWorld block({
        ".......",
        ".###...",
        ".###...",
        ".###...",
        ".......",
    });
    const GridGraph blockGraph(block.Settings(), block.Query());
    // Looking from far left of a blocked corner cell: column 0 two rows up is
    // nearer than the diagonal neighbour one ring out.
    AsciiWorld corner({
        "....",
        "....",
        "#...",
        "##..",
    });
    // Seen from (-10, 0.5), the centre of (0, 2) is 10.5 across and 2 up, a squared distance of
    // 114.25, while the diagonal neighbour (1, 1) is 11.5 across and 1 up, or 133.25. A search
    // that stopped at the first ring with an open cell would return the wrong one.
    const GridGraph cornerGraph(corner.Settings(), corner.Query());
    const struct {
        const GridGraph& graph;
        Vec2 point;
        GridCell expected;
    } cases[] = {
        {blockGraph, {2.9f, 2.5f}, {4, 2}},  {blockGraph, {1.2f, 2.5f}, {0, 2}},
        {blockGraph, {2.5f, 1.1f}, {2, 0}},  {blockGraph, {5.5f, 0.5f}, {5, 0}},
        {blockGraph, {30.0f, 2.2f}, {6, 2}}, {cornerGraph, {-10.0f, 0.5f}, {0, 2}},
    };
    for (const auto& c : cases) {
        const std::optional<GridNode> node = c.graph.GetNearestWalkable(c.point);
        ASSERT_TRUE(node.has_value());
        EXPECT_EQ(node->cell, c.expected) << c.point.x << ", " << c.point.y;
        EXPECT_TRUE(node->walkable);
        EXPECT_EQ(node->position, c.graph.CellCentre(c.expected));
    }
}

TEST(GridGraphNearestWalkable, IsEmptyWhenNothingWalkableIsInReach) {
    AsciiWorld block({
        ".......",
        ".###...",
        ".###...",
        ".###...",
        ".......",
    });
    const GridGraph graph(block.Settings(), block.Query());
    // The point lies in the middle of the 3 x 3 block: one ring out is still blocked, and the
    // second ring reaches open cells.
    EXPECT_FALSE(graph.GetNearestWalkable({2.5f, 2.5f}, 1).has_value());
    EXPECT_TRUE(graph.GetNearestWalkable({2.5f, 2.5f}, 2).has_value());

    AsciiWorld walls({"##", "##"});
    EXPECT_FALSE(GridGraph(walls.Settings(), walls.Query()).GetNearestWalkable({1.0f, 1.0f}).has_value());
}

// The window holds 10 x 8 = 80 cells. A shift of (3, -2) keeps 7 x 6 = 42 of them, leaving 38 to
// query; a shift of 25 columns keeps none, so 80 are queried. An offset of 0.4 cells rounds to no
// move and costs nothing.
TEST(GridGraphMove, SnapsToWholeCellsAndQueriesOnlyNewCells) {
    const struct {
        Vec2 offset;
        GridCell shift;
        int queries;
    } cases[] = {
        {{0.4f, -0.4f}, {0, 0}, 0},   {{-0.6f, 0.0f}, {-1, 0}, 8},
        {{3.4f, -2.2f}, {3, -2}, 38}, {{25.0f, 1.0f}, {25, 1}, 80},
    };
    for (const auto& c : cases) {
        AsciiWorld world(std::vector<std::string>(8, std::string(10, '.')));
        GridGraph graph(world.Settings(), world.Query());
        const Vec2 centre = graph.Centre();
        world.queries = 0;
        graph.MoveTo(centre + c.offset);
        EXPECT_EQ(world.queries, c.queries) << c.offset.x << ", " << c.offset.y;
        EXPECT_EQ(graph.MinCell(), c.shift);
        const Vec2 moved{static_cast<float>(c.shift.x), static_cast<float>(c.shift.y)};
        EXPECT_EQ(graph.Centre(), centre + moved);
    }
}

TEST(GridGraphMove, KeepsFlagsOfCellsStillInsideAndScansTheRest) {
    for (const GridCell shift : {GridCell{3, -2}, GridCell{-4, 3}, GridCell{0, 7}, GridCell{-9, -1}}) {
        // The obstacles invert after the first scan, so each flag shows
        // whether it was kept or scanned again.
        bool inverted = false;
        const auto pattern = [](GridCell cell) { return (cell.x * 3 + cell.y) % 4 == 0; };
        GridGraph graph({.width = 10, .depth = 8, .nodeSize = 1.0f, .centre = {5.0f, 4.0f}},
                        [&](Vec2 centre, float) {
                            // This uses floor, not a plain cast, because the window moves to
                            // negative coordinates: -0.5 belongs to cell -1, and a cast would give
                            // 0.
                            const GridCell cell{static_cast<int>(std::floor(centre.x)),
                                                static_cast<int>(std::floor(centre.y))};
                            return pattern(cell) != inverted;
                        });
        inverted = true;

        graph.MoveTo(graph.Centre() + Vec2{static_cast<float>(shift.x), static_cast<float>(shift.y)});

        ASSERT_EQ(graph.MinCell(), shift);
        for (int index = 0; index < graph.NodeCount(); ++index) {
            const GridNode node = graph.NodeAt(index);
            const bool wasInside = node.cell.x >= 0 && node.cell.x < 10 && node.cell.y >= 0 && node.cell.y < 8;
            // A kept cell is walkable where the pattern is false, as first scanned; a cell scanned
            // after the inversion is walkable where the pattern is true. Comparing with wasInside
            // covers both.
            EXPECT_EQ(node.walkable, pattern(node.cell) != wasInside)
                << "shift (" << shift.x << ", " << shift.y << ") cell (" << node.cell.x << ", " << node.cell.y << ")";
            EXPECT_EQ(graph.GetNearest(node.position).index, index);
        }
        EXPECT_FALSE(graph.Contains(shift - GridCell{1, 1}));
    }
}

TEST(GridGraphRescan, RequeriesOnlyWindowCellsOverlappingTheRectangle) {
    AsciiWorld world(std::vector<std::string>(8, std::string(10, '.')));
    GridGraph graph(world.Settings(), world.Query());
    world.SetBlocked({2, 2}, true);
    world.SetBlocked({7, 7}, true);
    world.queries = 0;

    // The rectangle touches columns 1 to 3 and rows 1 and 2, six cells, so the obstacle at (7, 7)
    // goes unnoticed. The next rectangle is cut to the window, 10 columns by rows 6 and 7, which
    // makes 20 queries.
    graph.Rescan({1.5f, 1.5f}, {3.2f, 2.9f});
    EXPECT_EQ(world.queries, 6);
    EXPECT_FALSE(graph.IsWalkable({2, 2}));
    EXPECT_TRUE(graph.IsWalkable({7, 7}));

    world.queries = 0;
    graph.Rescan({-5.0f, 6.5f}, {20.0f, 20.0f});
    EXPECT_EQ(world.queries, 20);
    EXPECT_FALSE(graph.IsWalkable({7, 7}));

    world.queries = 0;
    graph.Rescan({-5.0f, -5.0f}, {-1.0f, 3.0f});
    EXPECT_EQ(world.queries, 0);
}

TEST(GridGraphLine, IsWalkableOnlyThroughWalkableCellsAndOpenCorners) {
    AsciiWorld world({
        "......",
        "..#...",
        ".#....",
        "......",
    });
    const GridGraph graph(world.Settings(), world.Query());
    // The obstacles are (1, 1) and (2, 2). Going from (2, 1) to (3, 2) passes the corner between
    // (3, 1) and (2, 2), and one blocked cell there is enough to refuse the line. A target outside
    // the window, such as (9, 0), is refused too.
    const struct {
        GridCell from;
        GridCell to;
        bool walkable;
    } cases[] = {
        {{0, 0}, {5, 0}, true},  {{0, 1}, {5, 1}, false}, {{0, 3}, {5, 3}, true},
        {{0, 0}, {3, 3}, false}, {{3, 0}, {5, 3}, true},  {{5, 3}, {3, 0}, true},
        {{1, 2}, {2, 1}, false}, {{2, 1}, {3, 2}, false}, {{3, 1}, {4, 2}, true},
        {{0, 0}, {0, 0}, true},  {{1, 1}, {1, 1}, false}, {{0, 0}, {9, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(graph.IsLineWalkable(c.from, c.to), c.walkable)
            << "(" << c.from.x << ", " << c.from.y << ") -> (" << c.to.x << ", " << c.to.y << ")";
    }
}

}  // namespace
}  // namespace engine
