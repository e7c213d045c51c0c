/*
 * Checks path search over a GridGraph and the queue that spreads it across frames. Requests belong
 * to agents, each Update spends a limited number of node expansions on them, and a callback
 * delivers waypoints or an error. Outcome records what a callback received, Drain runs frames
 * until nothing is pending, and Solve wraps that whole course for a picture drawn as text. The
 * first tests compare routes with lengths worked out by hand; later ones watch who is called back,
 * and in what order, when requests are replaced, cancelled or orphaned.
 */
#include "engine/path/PathScheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/path/PathRequester.h"
#include "tests/engine/path/AsciiWorld.h"

namespace engine {
namespace {

using test::AsciiWorld;

constexpr float kSqrt2 = 1.41421356f;

struct Outcome {
    int calls = 0;
    int rank = 0;  // how many requests had finished when this one did, itself included
    PathResult last;
};

// The callback holds references, so outcome and the counter must outlive the request. Requests
// sharing one counter get ranks 1, 2 and so on in the order they finish.
PathCallback Into(Outcome& outcome, int* finishedSoFar = nullptr) {
    return [&outcome, finishedSoFar](const PathResult& result) {
        ++outcome.calls;
        outcome.last = result;
        if (finishedSoFar) outcome.rank = ++*finishedSoFar;
    };
}

// The cap of 10000 frames keeps a queue that does not empty from hanging the test; the caller's
// expectations then fail instead.
int Drain(PathScheduler& scheduler) {
    int frames = 0;
    for (; scheduler.PendingCount() > 0 && frames < 10000; ++frames) scheduler.Update();
    return frames;
}

float Length(const std::vector<Vec2>& waypoints) {
    float length = 0.0f;
    for (std::size_t i = 1; i < waypoints.size(); ++i) length += Vec2::Distance(waypoints[i - 1], waypoints[i]);
    return length;
}

// Length of the shortest route over open cells with diagonal steps allowed. From (1, 6) to (8, 2),
// dx is 7 and dy is 4, so 4 diagonal and 3 straight steps give 7 + 0.414 * 4 = 8.657.
float Octile(GridCell a, GridCell b) {
    const float dx = std::abs(a.x - b.x);
    const float dy = std::abs(a.y - b.y);
    return std::max(dx, dy) + (kSqrt2 - 1.0f) * std::min(dx, dy);
}

// Every waypoint walkable, every step to a neighbour, and a diagonal step
// only where both cells beside it are walkable.
void ExpectLegalSteps(const GridGraph& graph, const std::vector<Vec2>& waypoints) {
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const GridCell cell = graph.CellAt(waypoints[i]);
        EXPECT_TRUE(graph.IsWalkable(cell)) << "waypoint " << i;
        if (i == 0) continue;
        const GridCell step = cell - graph.CellAt(waypoints[i - 1]);
        ASSERT_TRUE(std::abs(step.x) <= 1 && std::abs(step.y) <= 1 && step != GridCell{}) << "step " << i;
        if (step.x != 0 && step.y != 0) {
            // The two cells beside a diagonal are reached from the previous cell along one axis at
            // a time: a step from (2, 2) to (3, 3) needs (3, 2) and (2, 3).
            const GridCell from = cell - step;
            EXPECT_TRUE(graph.IsWalkable(from + GridCell{step.x, 0}) && graph.IsWalkable(from + GridCell{0, step.y}))
                << "corner cut at step " << i;
        }
    }
}

// The graph's query holds a pointer to world, so world is declared first and must stay at one
// address. That is why Solve hands the object out through a unique_ptr.
struct Solved {
    explicit Solved(std::vector<std::string> picture)
        : world(std::move(picture)), graph(world.Settings(), world.Query()) {}

    AsciiWorld world;
    GridGraph graph;
    PathResult result;
};

std::unique_ptr<Solved> Solve(std::vector<std::string> picture, PathSchedulerSettings settings = {}) {
    auto solved = std::make_unique<Solved>(std::move(picture));
    PathScheduler scheduler(solved->graph, settings);
    Outcome outcome;
    scheduler.Request(scheduler.CreateAgent(), solved->world.CentreOf(solved->world.start),
                      solved->world.CentreOf(solved->world.goal), Into(outcome));
    Drain(scheduler);
    EXPECT_EQ(outcome.calls, 1);
    solved->result = outcome.last;
    return solved;
}

const std::vector<std::string> kWallWithGapOnTop = {
    "..........",
    "....#.....",
    "....#.....",
    ".S..#..G..",
    "....#.....",
    "....#.....",
};

TEST(PathFinding, OpenGridGivesTheShortestRun) {
    const struct {
        GridCell start;
        GridCell goal;
    } cases[] = {{{0, 0}, {9, 0}}, {{0, 0}, {5, 5}}, {{1, 6}, {8, 2}}, {{11, 7}, {0, 0}}, {{3, 3}, {3, 3}}};
    for (const auto& c : cases) {
        AsciiWorld world(std::vector<std::string>(8, std::string(12, '.')));
        const GridGraph graph(world.Settings(), world.Query());
        PathScheduler scheduler(graph);
        Outcome outcome;
        scheduler.Request(scheduler.CreateAgent(), world.CentreOf(c.start), world.CentreOf(c.goal), Into(outcome));
        Drain(scheduler);

        const std::vector<Vec2>& waypoints = outcome.last.waypoints;
        ASSERT_EQ(outcome.calls, 1);
        ASSERT_FALSE(outcome.last.error);
        // A diagonal step covers both axes at once, so the longer axis sets the step count. Equal
        // endpoints take 0 steps and give one waypoint.
        const auto steps = std::max(std::abs(c.goal.x - c.start.x), std::abs(c.goal.y - c.start.y));
        EXPECT_EQ(waypoints.size(), static_cast<std::size_t>(steps + 1));
        EXPECT_EQ(waypoints.front(), world.CentreOf(c.start));
        EXPECT_EQ(waypoints.back(), world.CentreOf(c.goal));
        EXPECT_NEAR(Length(waypoints), Octile(c.start, c.goal), 1e-4f);
        ExpectLegalSteps(graph, waypoints);
    }
}

TEST(PathFinding, GoesAroundAWallThroughItsGap) {
    const auto solved = Solve(kWallWithGapOnTop);
    const std::vector<Vec2>& waypoints = solved->result.waypoints;
    ASSERT_FALSE(solved->result.error);
    ExpectLegalSteps(solved->graph, waypoints);
    // The gap is at (4, 5), and without corner cutting it must be entered from (3, 5) and left to
    // (5, 5), which makes 2 straight steps. Each side, such as (1, 2) to (3, 5), takes 2 diagonal
    // steps and 1 straight one.
    EXPECT_NEAR(Length(waypoints), 2.0f + 2.0f * (2.0f * kSqrt2 + 1.0f), 1e-4f);
    EXPECT_NE(std::find(waypoints.begin(), waypoints.end(), solved->world.CentreOf({4, 5})), waypoints.end());
}

// In the second picture a shortest route runs (0, 0), (1, 0), (2, 0), (3, 1), (4, 2), (4, 3): 3
// straight and 2 diagonal steps. In the third, start and goal touch across a corner whose two side
// cells are blocked, so the goal counts as unreachable.
TEST(PathFinding, NeverCutsCornersOfBlockedCells) {
    const struct {
        std::vector<std::string> picture;
        bool reachable;
        float length;
    } cases[] = {
        {{"..G",
          ".#.",
          "S.."},
         true, 4.0f},
        {{"...#G",
          "..#..",
          ".#...",
          "S...."},
         true, 3.0f + 2.0f * kSqrt2},
        {{"...",
          "##G",
          "#S#"},
         false, 0.0f},
    };
    for (const auto& c : cases) {
        const auto solved = Solve(c.picture);
        EXPECT_EQ(solved->result.error, !c.reachable) << c.picture.front();
        if (!c.reachable) continue;
        ExpectLegalSteps(solved->graph, solved->result.waypoints);
        EXPECT_NEAR(Length(solved->result.waypoints), c.length, 1e-4f) << c.picture.front();
    }
}

TEST(PathFinding, EnclosedTargetIsAnErrorWithoutWaypoints) {
    // The goal cell itself is open, so it is not swapped for a cell outside the walls; the search
    // runs out of cells and ends in an error.
    const auto solved = Solve({
        ".......",
        "..###..",
        "..#G#..",
        "..###..",
        "S......",
    });
    EXPECT_TRUE(solved->result.error);
    EXPECT_TRUE(solved->result.waypoints.empty());
}

TEST(PathFinding, BlockedEndpointsSnapToTheNearestWalkableNodes) {
    AsciiWorld world({
        "........",
        ".###....",
        ".###..##",
        ".###..##",
        "........",
    });
    const GridGraph graph(world.Settings(), world.Query());
    PathScheduler scheduler(graph);
    Outcome outcome;
    // The start lies in blocked cell (7, 1), 1.04 from the centre of (7, 0) and 1.70 from that of
    // (5, 1). The goal lies in (2, 2), 1.60 from the centre of (4, 2) and 1.94 from that of (2,
    // 4).
    scheduler.Request(scheduler.CreateAgent(), {7.2f, 1.5f}, {2.9f, 2.6f}, Into(outcome));
    Drain(scheduler);

    ASSERT_FALSE(outcome.last.error);
    EXPECT_EQ(outcome.last.waypoints.front(), world.CentreOf({7, 0}));
    EXPECT_EQ(outcome.last.waypoints.back(), world.CentreOf({4, 2}));
    ExpectLegalSteps(graph, outcome.last.waypoints);
}

TEST(PathFinding, SearchSpanningAGridMoveKeepsWorldPositions) {
    const std::vector<std::string> picture = {
        "..............",
        "......#.......",
        "..S...#...G...",
        "......#.......",
        "......#.......",
        "..............",
    };
    const auto reference = Solve(picture);
    AsciiWorld world(picture);
    GridGraph graph(world.Settings(), world.Query());
    // Three expansions are too few to finish, which the check after the first Update confirms; the
    // move has to fall in the middle of the search.
    PathScheduler scheduler(graph, {.expansionsPerFrame = 3});
    Outcome outcome;
    scheduler.Request(scheduler.CreateAgent(), world.CentreOf(world.start), world.CentreOf(world.goal), Into(outcome));
    scheduler.Update();
    ASSERT_EQ(outcome.calls, 0);

    // Moving the window by one column changes the node index of a given cell, so a search that
    // relied on old indices would come back with displaced waypoints.
    graph.MoveTo(graph.Centre() + Vec2{1.0f, 0.0f});
    Drain(scheduler);

    ASSERT_EQ(outcome.calls, 1);
    ASSERT_FALSE(outcome.last.error);
    ExpectLegalSteps(graph, outcome.last.waypoints);
    EXPECT_EQ(outcome.last.waypoints.front(), world.CentreOf(world.start));
    EXPECT_EQ(outcome.last.waypoints.back(), world.CentreOf(world.goal));
    EXPECT_NEAR(Length(outcome.last.waypoints), Length(reference->result.waypoints), 1e-4f);
}

TEST(PathFinding, SearchInFlightIgnoresCellsThatEnteredAfterItBegan) {
    // The only way round the wall is the row above the window, which moving
    // the window up brings in while the search runs.
    AsciiWorld world({
        ".S.#.G",
        "...#..",
    });
    GridGraph graph(world.Settings(), world.Query());
    PathScheduler scheduler(graph, {.expansionsPerFrame = 1});
    Outcome outcome;
    scheduler.Request(scheduler.CreateAgent(), world.CentreOf(world.start), world.CentreOf(world.goal), Into(outcome));
    scheduler.Update();

    // After the move the window covers rows 1 and 2, and row 2 is open. The running search must
    // still fail, while the same request made afterwards can go over the top.
    graph.MoveTo(graph.Centre() + Vec2{0.0f, 1.0f});
    Drain(scheduler);
    EXPECT_TRUE(outcome.last.error);

    scheduler.Request(scheduler.CreateAgent(), world.CentreOf(world.start), world.CentreOf(world.goal), Into(outcome));
    Drain(scheduler);
    ASSERT_FALSE(outcome.last.error);
    ExpectLegalSteps(graph, outcome.last.waypoints);
}

TEST(PathSmoothing, KeepsOnlyTheTurnsAStraightWalkableLineCannotSkip) {
    const auto open = Solve({"...G",
                             "....",
                             "S..."},
                            {.smoothPaths = true});
    EXPECT_EQ(open->result.waypoints,
              (std::vector<Vec2>{open->world.CentreOf(open->world.start), open->world.CentreOf(open->world.goal)}));

    const auto raw = Solve(kWallWithGapOnTop);
    const auto smooth = Solve(kWallWithGapOnTop, {.smoothPaths = true});
    const std::vector<Vec2>& waypoints = smooth->result.waypoints;
    ASSERT_FALSE(smooth->result.error);
    EXPECT_LT(waypoints.size(), raw->result.waypoints.size());
    // A straight line between two kept points is no longer than the steps it replaces, so
    // smoothing must not lengthen the path.
    EXPECT_LE(Length(waypoints), Length(raw->result.waypoints));
    EXPECT_EQ(waypoints.front(), raw->result.waypoints.front());
    EXPECT_EQ(waypoints.back(), raw->result.waypoints.back());
    for (std::size_t i = 1; i < waypoints.size(); ++i) {
        EXPECT_TRUE(smooth->graph.IsLineWalkable(smooth->graph.CellAt(waypoints[i - 1]),
                                                 smooth->graph.CellAt(waypoints[i])));
    }
}

// A corridor 30 cells long: each path across it expands at least 30 nodes.
class PathQueue : public ::testing::Test {
protected:
    PathQueue() : world(std::vector<std::string>(3, std::string(30, '.'))), graph(world.Settings(), world.Query()) {}

    void Request(PathScheduler& scheduler, PathAgentId agent, Outcome& outcome, int* finished = nullptr,
                 int goalX = 29) {
        scheduler.Request(agent, world.CentreOf({0, 1}), world.CentreOf({goalX, 1}), Into(outcome, finished));
    }

    AsciiWorld world;
    GridGraph graph;
};

TEST_F(PathQueue, BudgetSpreadsWorkOverFramesInRequestOrder) {
    constexpr int kBudget = 10;
    PathScheduler scheduler(graph, {.expansionsPerFrame = kBudget});
    std::vector<int> finished;
    for (int agent = 0; agent < 3; ++agent) {
        scheduler.Request(scheduler.CreateAgent(), world.CentreOf({0, 1}), world.CentreOf({29, 1}),
                          [&finished, agent](const PathResult&) { finished.push_back(agent); });
    }

    // Ten expansions cannot finish a path of 30 nodes, so nothing is delivered yet. Three such
    // paths need at least 3 * 30 / 10 = 9 frames, this one included.
    scheduler.Update();
    EXPECT_TRUE(finished.empty());
    int frames = 1;
    for (; scheduler.PendingCount() > 0 && frames < 1000; ++frames) {
        scheduler.Update();
        EXPECT_LE(scheduler.WorkLastUpdate(), kBudget);
    }

    EXPECT_EQ(finished, (std::vector<int>{0, 1, 2}));
    EXPECT_GE(frames, 3 * 30 / kBudget);
}

TEST_F(PathQueue, ReplacedRequestNeverCallsBackAndKeepsItsPlace) {
    // With 0 the request is replaced while still queued, with 1 while its search is under way, as
    // five expansions do not finish it. The goal at column 20 tells the two requests apart, and
    // rank 1 shows that the replacement did not go behind the other agent.
    for (const int framesBeforeReplacing : {0, 1}) {
        PathScheduler scheduler(graph, {.expansionsPerFrame = 5});
        const PathAgentId agent = scheduler.CreateAgent();
        Outcome replaced, replacement, other;
        int finished = 0;
        Request(scheduler, agent, replaced, &finished);
        Request(scheduler, scheduler.CreateAgent(), other, &finished);
        for (int frame = 0; frame < framesBeforeReplacing; ++frame) scheduler.Update();

        Request(scheduler, agent, replacement, &finished, 20);
        Drain(scheduler);

        EXPECT_EQ(replaced.calls, 0) << framesBeforeReplacing;
        ASSERT_EQ(replacement.calls, 1);
        EXPECT_EQ(replacement.last.waypoints.back(), world.CentreOf({20, 1}));
        EXPECT_EQ(replacement.rank, 1);
        EXPECT_EQ(other.rank, 2);
    }
}

TEST_F(PathQueue, CancelledRequestNeverCallsBack) {
    // The two rounds cancel a request that is still waiting and one that is being searched; the
    // other agent must get its path either way.
    for (const int framesBeforeCancelling : {0, 1}) {
        PathScheduler scheduler(graph, {.expansionsPerFrame = 5});
        const PathAgentId cancelled = scheduler.CreateAgent();
        Outcome dropped, kept;
        Request(scheduler, cancelled, dropped);
        Request(scheduler, scheduler.CreateAgent(), kept, nullptr, 15);
        for (int frame = 0; frame < framesBeforeCancelling; ++frame) scheduler.Update();

        scheduler.Cancel(cancelled);
        EXPECT_FALSE(scheduler.IsPending(cancelled));
        Drain(scheduler);

        EXPECT_EQ(dropped.calls, 0) << framesBeforeCancelling;
        ASSERT_EQ(kept.calls, 1);
        EXPECT_EQ(kept.last.waypoints.back(), world.CentreOf({15, 1}));
    }
}

TEST_F(PathQueue, DestroyedRequesterNeverCallsBack) {
    PathScheduler scheduler(graph);
    Outcome outcome;
    {
        PathRequester requester(scheduler);
        requester.StartPath(world.CentreOf({0, 1}), world.CentreOf({29, 1}), Into(outcome));
        EXPECT_FALSE(requester.IsDone());
    }
    Drain(scheduler);
    EXPECT_EQ(outcome.calls, 0);

    // A requester that stays alive is the counterpart: the same request now calls back once, so
    // the silence above came from the destruction.
    PathRequester requester(scheduler);
    requester.StartPath(world.CentreOf({0, 1}), world.CentreOf({29, 1}), Into(outcome));
    Drain(scheduler);
    EXPECT_TRUE(requester.IsDone());
    EXPECT_EQ(outcome.calls, 1);
}

TEST_F(PathQueue, RequesterOutlivingItsSchedulerGetsNoPaths) {
    auto scheduler = std::make_unique<PathScheduler>(graph);
    PathRequester requester(*scheduler);
    Outcome outcome;
    requester.StartPath(world.CentreOf({0, 1}), world.CentreOf({29, 1}), Into(outcome));
    scheduler.reset();

    // With the scheduler gone, the pending request counts as done, and a new StartPath must return
    // without calling back.
    EXPECT_TRUE(requester.IsDone());
    requester.StartPath(world.CentreOf({0, 1}), world.CentreOf({29, 1}), Into(outcome));
    EXPECT_EQ(outcome.calls, 0);
}

TEST_F(PathQueue, CallbackMayAskAgainForTheSameAgent) {
    PathScheduler scheduler(graph);
    const PathAgentId agent = scheduler.CreateAgent();
    int calls = 0;
    // The lambda refers to itself, so the variable needs a declared type and is captured by
    // reference. Each call refills the queue, so the test steps frames by hand instead of
    // draining; the budget is what lets Update return.
    PathCallback again = [&](const PathResult&) {
        ++calls;
        scheduler.Request(agent, world.CentreOf({0, 1}), world.CentreOf({29, 1}), again);
    };
    scheduler.Request(agent, world.CentreOf({0, 1}), world.CentreOf({29, 1}), again);

    scheduler.Update();
    EXPECT_GE(calls, 1);
    EXPECT_TRUE(scheduler.IsPending(agent));
    const int afterFirstFrame = calls;
    scheduler.Update();
    EXPECT_GT(calls, afterFirstFrame);
}

TEST(PathFailure, RequestsWithoutAnyWalkableNodeFailWithinTheBudget) {
    AsciiWorld world({"###", "###"});
    const GridGraph graph(world.Settings(), world.Query());
    PathScheduler scheduler(graph, {.expansionsPerFrame = 7});
    const PathAgentId agent = scheduler.CreateAgent();
    int failures = 0;
    PathCallback again = [&](const PathResult& result) {
        failures += result.error && result.waypoints.empty();
        scheduler.Request(agent, {0.5f, 0.5f}, {2.5f, 1.5f}, again);
    };
    scheduler.Request(agent, {0.5f, 0.5f}, {2.5f, 1.5f}, again);

    scheduler.Update();
    // Seven expansions pay for seven failures, one unit apiece. If a failure cost nothing, a
    // callback that asks again would keep Update from returning.
    EXPECT_EQ(failures, 7);
}

}  // namespace
}  // namespace engine
