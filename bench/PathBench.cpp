// Path search cost for a crowd: 600 agents on a 100 x 100 grid with scattered
// rectangular obstacles, each asking for a path of 20 to 40 cells.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/path/GridGraph.h"
#include "engine/path/PathScheduler.h"

namespace {

using engine::GridCell;
using engine::GridGraph;
using engine::PathAgentId;
using engine::PathResult;
using engine::PathScheduler;
using engine::Vec2;

constexpr int kCells = 100;
constexpr float kNodeSize = 10.0f;
constexpr int kAgents = 600;
constexpr int kObstacles = 320;
// More than the 10,000 cells of the grid by far. IsReachable reads its answer after a single
// Update, so it relies on the budget not cutting a search short.
constexpr int kUnlimited = 1 << 30;
// Agents ask again every half second at 60 frames per second.
constexpr int kFramesBetweenRequests = 30;

// Obstacle map in cell units, row after row: cell (x, y) sits at index y * kCells + x. The fixed
// seed gives the same field on every run of a build, so timings stay comparable.
class ObstacleField {
public:
    ObstacleField() : blocked_(kCells * kCells) {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> corner(0, kCells - 1);
        std::uniform_int_distribution<int> extent(1, 6);
        for (int i = 0; i < kObstacles; ++i) Block(corner(random), corner(random), extent(random), extent(random));
    }

    // Turns a world position into a cell, taking the grid's lower corner as the origin. Floor
    // matters below zero: x = -5 gives cell -1 and is rejected, where a plain cast would give cell
    // 0. Positions off the grid count as free, and the range tests come first because they guard
    // the index.
    bool IsBlocked(Vec2 centre) const {
        const int x = static_cast<int>(std::floor(centre.x / kNodeSize));
        const int y = static_cast<int>(std::floor(centre.y / kNodeSize));
        return x >= 0 && x < kCells && y >= 0 && y < kCells && blocked_[y * kCells + x];
    }

private:
    // Marks a rectangle, clipped at the upper edges: left 97 with width 6 fills columns 97 to 99.
    // Rectangles may overlap, so fewer cells can be blocked than the sizes add up to.
    void Block(int left, int bottom, int width, int height) {
        for (int y = bottom; y < std::min(bottom + height, kCells); ++y) {
            for (int x = left; x < std::min(left + width, kCells); ++x) blocked_[y * kCells + x] = true;
        }
    }

    std::vector<bool> blocked_;
};

struct Trip {
    Vec2 start;
    Vec2 end;
};

// The shared test data: the field, a graph built over it and the trips. The graph's callback holds
// this object's address, so a Crowd must stay where it was constructed.
struct Crowd {
    Crowd() : graph(Settings(), [this](Vec2 centre, float) { return field.IsBlocked(centre); }) {
        std::mt19937 random(11);
        std::uniform_int_distribution<int> cell(0, kCells - 1);
        std::uniform_int_distribution<int> reach(-40, 40);
        // Draws candidates until 600 pass. Distance is the larger of the two axis offsets: (25,
        // -10) counts as 25 and is kept, (12, -19) counts as 19 and is dropped. The cheap tests
        // run first, and the full search in IsReachable only for what is left.
        while (trips.size() < static_cast<std::size_t>(kAgents)) {
            const GridCell from{cell(random), cell(random)};
            const GridCell to = from + GridCell{reach(random), reach(random)};
            const int distance = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
            if (distance < 20 || !graph.IsWalkable(from) || !graph.IsWalkable(to)) continue;
            const Trip trip{graph.CellCentre(from), graph.CellCentre(to)};
            if (IsReachable(trip)) trips.push_back(trip);
        }
    }

    // The side is 100 * 10 = 1000, so the centre (500, 500) makes the grid span 0 to 1000 on both
    // axes, which is what ObstacleField::IsBlocked assumes. Static because the constructor needs
    // it before the graph exists.
    static engine::GridSettings Settings() {
        const float side = kCells * kNodeSize;
        return {kCells, kCells, kNodeSize, {side * 0.5f, side * 0.5f}};
    }

    // Runs a real search on a throwaway scheduler, so that no trip in the benchmarks ends in an
    // error for lack of a route. The answer stays false if the callback has not run by the end of
    // Update.
    bool IsReachable(const Trip& trip) const {
        PathScheduler scheduler(graph, {.expansionsPerFrame = kUnlimited});
        bool found = false;
        scheduler.Request(scheduler.CreateAgent(), trip.start, trip.end,
                          [&found](const PathResult& result) { found = !result.error; });
        scheduler.Update();
        return found;
    }

    // Must stay declared before graph: members are built in this order, and the graph's callback
    // reads the field.
    ObstacleField field;
    GridGraph graph;
    std::vector<Trip> trips;
};

// Built on the first call and then shared. The benchmarks fetch it before their timing loops, so
// the trip search is not measured.
const Crowd& TheCrowd() {
    static const Crowd crowd;
    return crowd;
}

std::vector<PathAgentId> CreateAgents(PathScheduler& scheduler) {
    std::vector<PathAgentId> agents(kAgents);
    for (PathAgentId& agent : agents) agent = scheduler.CreateAgent();
    return agents;
}

// One request served to completion; argument 1 smooths the path.
void BM_PathRequest(benchmark::State& state) {
    const Crowd& crowd = TheCrowd();
    PathScheduler scheduler(crowd.graph, {.expansionsPerFrame = kUnlimited, .smoothPaths = state.range(0) != 0});
    const PathAgentId agent = scheduler.CreateAgent();
    std::size_t next = 0;
    double expansions = 0;
    double waypoints = 0;
    for (auto _ : state) {
        // Cycles through the trips, so iteration 600 starts again at trip 0 and the averages cover
        // short and long paths alike.
        const Trip& trip = crowd.trips[next++ % crowd.trips.size()];
        scheduler.Request(agent, trip.start, trip.end,
                          [&waypoints](const PathResult& result) { waypoints += result.waypoints.size(); });
        scheduler.Update();
        // Read after each Update, since it covers that update alone; the sum is divided by the
        // iteration count at the end.
        expansions += scheduler.WorkLastUpdate();
    }
    state.counters["expansions/path"] = benchmark::Counter(expansions, benchmark::Counter::kAvgIterations);
    state.counters["waypoints/path"] = benchmark::Counter(waypoints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PathRequest)->Arg(0)->Arg(1);

// All 600 agents ask at once; each frame spends at most the budget (argument).
void BM_SaturatedFrame(benchmark::State& state) {
    const Crowd& crowd = TheCrowd();
    PathScheduler scheduler(crowd.graph, {.expansionsPerFrame = static_cast<int>(state.range(0))});
    const std::vector<PathAgentId> agents = CreateAgents(scheduler);
    double finished = 0;
    // Agent i always takes trip i. The callback ignores the result, so a failed request would
    // count as finished too.
    const auto requestAll = [&] {
        for (int i = 0; i < kAgents; ++i) {
            scheduler.Request(agents[i], crowd.trips[i].start, crowd.trips[i].end,
                              [&finished](const PathResult&) { ++finished; });
        }
    };
    requestAll();
    for (auto _ : state) {
        // Refills only once the queue is empty, with the clock stopped, so the cost of issuing 600
        // requests stays out of the frame time.
        if (scheduler.PendingCount() == 0) {
            state.PauseTiming();
            requestAll();
            state.ResumeTiming();
        }
        scheduler.Update();
    }
    state.counters["paths/frame"] = benchmark::Counter(finished, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SaturatedFrame)->Arg(1000)->Arg(4000)->Arg(16000);

// The battle's steady load: every agent asks again every half second, spread
// evenly over the frames.
void BM_SteadyCrowdFrame(benchmark::State& state) {
    const Crowd& crowd = TheCrowd();
    PathScheduler scheduler(crowd.graph, {.expansionsPerFrame = static_cast<int>(state.range(0))});
    const std::vector<PathAgentId> agents = CreateAgents(scheduler);
    const auto ignore = [](const PathResult&) {};
    int frame = 0;
    double work = 0;
    for (auto _ : state) {
        // Each frame serves every thirtieth agent, 600 / 30 = 20 of them: frame 31 takes agents 1,
        // 31, 61 and so on up to 571. An agent whose last request is still pending is passed over
        // until its next turn, 30 frames later.
        for (int i = frame % kFramesBetweenRequests; i < kAgents; i += kFramesBetweenRequests) {
            if (!scheduler.IsPending(agents[i])) scheduler.Request(agents[i], crowd.trips[i].start, crowd.trips[i].end, ignore);
        }
        scheduler.Update();
        work += scheduler.WorkLastUpdate();
        ++frame;
    }
    state.counters["expansions/frame"] = benchmark::Counter(work, benchmark::Counter::kAvgIterations);
    // The queue length after the last frame, not an average. A large value means the budget does
    // not keep up with the load.
    state.counters["backlog"] = static_cast<double>(scheduler.PendingCount());
}
BENCHMARK(BM_SteadyCrowdFrame)->Arg(2000)->Arg(4000)->Arg(8000);

// Worst case: the target is walled in, so the search floods the whole grid.
void BM_UnreachableRequest(benchmark::State& state) {
    const Crowd& crowd = TheCrowd();
    const float mid = kCells * kNodeSize * 0.5f;
    GridGraph graph(Crowd::Settings(), [&crowd, mid](Vec2 centre, float halfSize) {
        // A square ring 25 units from the centre, measured along the larger axis offset. Cell
        // centres lie 5, 15, 25 or 35 units out, so with a half size of 5 just the cells at 25
        // match, closing off a block of 4 x 4 cells.
        const bool ring = std::abs(std::max(std::abs(centre.x - mid), std::abs(centre.y - mid)) - 2.5f * kNodeSize) < halfSize;
        return ring || crowd.field.IsBlocked(centre);
    });
    PathScheduler scheduler(graph, {.expansionsPerFrame = kUnlimited});
    const PathAgentId agent = scheduler.CreateAgent();
    double expansions = 0;
    for (auto _ : state) {
        // The offset of 1 puts the target inside cell (50, 50) rather than on the corner where
        // four cells meet.
        scheduler.Request(agent, crowd.trips.front().start, {mid + 1.0f, mid + 1.0f}, [](const PathResult&) {});
        scheduler.Update();
        expansions += scheduler.WorkLastUpdate();
    }
    state.counters["expansions/path"] = benchmark::Counter(expansions, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UnreachableRequest);

// Following a moving point one cell sideways: one new column of 100 obstacle queries.
void BM_GridFollowOneCell(benchmark::State& state) {
    const Crowd& crowd = TheCrowd();
    // A graph of its own, because MoveTo changes it and the shared crowd is const.
    GridGraph graph(Crowd::Settings(), [&crowd](Vec2 centre, float) { return crowd.field.IsBlocked(centre); });
    float step = kNodeSize;
    for (auto _ : state) {
        graph.MoveTo(graph.Centre() + Vec2{step, 0.0f});
        // Alternates between +10 and -10, so the grid swings between two places instead of
        // drifting off the obstacle field.
        step = -step;
    }
}
BENCHMARK(BM_GridFollowOneCell);

}  // namespace
