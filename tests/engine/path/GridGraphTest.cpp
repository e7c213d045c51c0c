#include "engine/path/GridGraph.h"

#include <gtest/gtest.h>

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
    EXPECT_FALSE(graph.GetNearestWalkable({2.5f, 2.5f}, 1).has_value());
    EXPECT_TRUE(graph.GetNearestWalkable({2.5f, 2.5f}, 2).has_value());

    AsciiWorld walls({"##", "##"});
    EXPECT_FALSE(GridGraph(walls.Settings(), walls.Query()).GetNearestWalkable({1.0f, 1.0f}).has_value());
}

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
    AsciiWorld world(std::vector<std::string>(8, std::string(10, '.')));
    world.SetBlocked({6, 5}, true);
    GridGraph graph(world.Settings(), world.Query());
    // Changes the scan has not seen: only cells entering the window pick them up.
    world.SetBlocked({6, 5}, false);
    world.SetBlocked({4, 4}, true);
    world.SetBlocked({11, -1}, true);

    graph.MoveTo(graph.Centre() + Vec2{3.0f, -2.0f});

    EXPECT_FALSE(graph.IsWalkable({6, 5}));
    EXPECT_TRUE(graph.IsWalkable({4, 4}));
    EXPECT_FALSE(graph.IsWalkable({11, -1}));
    EXPECT_TRUE(graph.IsWalkable({12, 5}));
    EXPECT_FALSE(graph.Contains({2, 0}));
    EXPECT_EQ(graph.GetNearest(world.CentreOf({3, -2})).index, 0);
    EXPECT_EQ(graph.GetNearest(world.CentreOf({6, 5})).index, 7 * 10 + 3);
}

TEST(GridGraphRescan, RequeriesOnlyWindowCellsOverlappingTheRectangle) {
    AsciiWorld world(std::vector<std::string>(8, std::string(10, '.')));
    GridGraph graph(world.Settings(), world.Query());
    world.SetBlocked({2, 2}, true);
    world.SetBlocked({7, 7}, true);
    world.queries = 0;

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
