#pragma once
// Serves path requests of many agents one after another, spending a fixed
// amount of search work per frame so a crowd of agents costs the same frame
// time as a few. Callbacks run only from Update, never from Request.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/path/GridGraph.h"
#include "engine/path/PathSearch.h"
#include "engine/scene/Handle.h"

namespace engine {

using PathAgentId = std::uint64_t;

struct PathResult {
    // Node centres from the start's nearest walkable node to the one nearest the end.
    std::vector<Vec2> waypoints;
    bool error = false;
};

using PathCallback = std::function<void(const PathResult&)>;

struct PathSchedulerSettings {
    // 600 agents asking every half second need about 5000 a frame at 60 fps.
    int expansionsPerFrame = 6000;
    // Drops waypoints that a straight walkable line can skip.
    bool smoothPaths = false;
};

class PathScheduler : public Object {
public:
    // The graph must outlive the scheduler.
    explicit PathScheduler(const GridGraph& graph, PathSchedulerSettings settings = {});

    PathAgentId CreateAgent();
    // Replaces the agent's pending request, which then never calls back; the
    // new request keeps the old one's place in the queue.
    void Request(PathAgentId agent, Vec2 start, Vec2 end, PathCallback onComplete);
    void Cancel(PathAgentId agent);
    bool IsPending(PathAgentId agent) const;
    std::size_t PendingCount() const { return agents_.size(); }

    // Once per frame: works through the queue in request order within the budget.
    void Update();
    int WorkLastUpdate() const { return workLastUpdate_; }

private:
    struct Entry {
        PathAgentId agent = 0;  // 0 once cancelled
        Vec2 start;
        Vec2 end;
        PathCallback onComplete;
    };

    Entry& EntryOf(PathAgentId agent);
    bool DropCancelledFront();
    bool Advance(int& budget, PathResult& result);
    bool BeginSearch(const Entry& entry);
    PathResult FoundResult() const;
    void Finish(const PathResult& result);
    void StopSearchIfFront(std::uint64_t sequence);

    const GridGraph& graph_;
    PathSchedulerSettings settings_;
    PathSearch search_;
    bool searching_ = false;
    std::deque<Entry> queue_;
    std::uint64_t frontSequence_ = 0;  // sequence number of queue_.front()
    std::unordered_map<PathAgentId, std::uint64_t> agents_;
    PathAgentId nextAgent_ = 1;
    int workLastUpdate_ = 0;
};

}  // namespace engine
