/*
 * Works through a queue of path requests, one search at a time, with a fixed budget per Update. A
 * request is snapped to walkable cells, searched over as many updates as it needs, then turned
 * into waypoints and handed to its callback. agents_ holds each pending agent's sequence number;
 * less frontSequence_ it gives the place in the queue, so every pop from the front must raise
 * frontSequence_.
 */
#include "engine/path/PathScheduler.h"

#include <utility>

namespace engine {

namespace {

// String pulling: keep a cell only where the straight line from the last kept
// cell stops being walkable.
std::vector<GridCell> PullString(const GridGraph& graph, const std::vector<GridCell>& cells) {
    if (cells.size() <= 2) return cells;
    std::vector<GridCell> kept{cells.front()};
    for (std::size_t i = 2; i < cells.size(); ++i) {
        // cells[i - 1] directly follows the last kept cell or passed this line test one pass
        // earlier, so it is the furthest cell known to be reachable from there.
        const bool turn = cells[i - 1] != kept.back() && !graph.IsLineWalkable(kept.back(), cells[i]);
        if (turn) kept.push_back(cells[i - 1]);
    }
    kept.push_back(cells.back());
    return kept;
}

}  // namespace

PathScheduler::PathScheduler(const GridGraph& graph, PathSchedulerSettings settings)
    : graph_(graph), settings_(settings), search_(graph) {}

// An id must never be 0, which marks a cancelled entry in the queue.
PathAgentId PathScheduler::CreateAgent() {
    return nextAgent_++;
}

void PathScheduler::Request(PathAgentId agent, Vec2 start, Vec2 end, PathCallback onComplete) {
    const auto pending = agents_.find(agent);
    if (pending == agents_.end()) {
        // With frontSequence_ at 5 and two entries queued, the new one gets 7; after one pop it is
        // found at 7 - 6 = 1.
        agents_.emplace(agent, frontSequence_ + queue_.size());
        queue_.push_back({agent, start, end, std::move(onComplete)});
        return;
    }
    // The replacement keeps the old place in the queue, but a search already running for the old
    // points must begin again.
    StopSearchIfFront(pending->second);
    EntryOf(agent) = {agent, start, end, std::move(onComplete)};
}

void PathScheduler::Cancel(PathAgentId agent) {
    const auto pending = agents_.find(agent);
    if (pending == agents_.end()) return;
    StopSearchIfFront(pending->second);
    // Blanked, not removed, so later entries keep their positions. This must come before the
    // erase, as EntryOf looks the agent up.
    EntryOf(agent) = {};
    agents_.erase(pending);
}

bool PathScheduler::IsPending(PathAgentId agent) const {
    return agents_.contains(agent);
}

void PathScheduler::Update() {
    int budget = settings_.expansionsPerFrame;
    PathResult result;
    while (budget > 0 && DropCancelledFront()) {
        if (Advance(budget, result)) Finish(result);
    }
    workLastUpdate_ = settings_.expansionsPerFrame - budget;
}

PathScheduler::Entry& PathScheduler::EntryOf(PathAgentId agent) {
    return queue_[agents_.at(agent) - frontSequence_];
}

bool PathScheduler::DropCancelledFront() {
    while (!queue_.empty() && queue_.front().agent == 0) {
        queue_.pop_front();
        ++frontSequence_;
    }
    return !queue_.empty();
}

// True when the front request has its result.
bool PathScheduler::Advance(int& budget, PathResult& result) {
    if (!searching_) {
        if (!BeginSearch(queue_.front())) {
            // Charged, so a callback that asks again at once cannot spin the frame.
            --budget;
            result = {{}, true};
            return true;
        }
        searching_ = true;
    }
    const PathSearch::Status status = search_.Step(budget);
    if (status == PathSearch::Status::Running) return false;
    searching_ = false;
    result = status == PathSearch::Status::Found ? FoundResult() : PathResult{{}, true};
    return true;
}

bool PathScheduler::BeginSearch(const Entry& entry) {
    // Fails only when the window has no walkable cell at all, since the default radius covers the
    // whole window.
    const auto start = graph_.GetNearestWalkable(entry.start);
    const auto goal = graph_.GetNearestWalkable(entry.end);
    if (!start || !goal) return false;
    search_.Begin(start->cell, goal->cell);
    return true;
}

PathResult PathScheduler::FoundResult() const {
    const std::vector<GridCell> found = search_.Path();
    const std::vector<GridCell> cells = settings_.smoothPaths ? PullString(graph_, found) : found;
    PathResult result;
    result.waypoints.reserve(cells.size());
    for (const GridCell cell : cells) result.waypoints.push_back(graph_.CellCentre(cell));
    return result;
}

// The entry leaves the queue before its callback runs, so the callback may
// request or cancel freely.
void PathScheduler::Finish(const PathResult& result) {
    const PathCallback callback = std::move(queue_.front().onComplete);
    agents_.erase(queue_.front().agent);
    queue_.pop_front();
    ++frontSequence_;
    if (callback) callback(result);
}

void PathScheduler::StopSearchIfFront(std::uint64_t sequence) {
    // Only the front entry is ever searched, so a change to another entry leaves the running
    // search alone.
    if (sequence == frontSequence_) searching_ = false;
}

}  // namespace engine
