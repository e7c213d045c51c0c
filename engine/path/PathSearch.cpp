#include "engine/path/PathSearch.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// Straight and diagonal step costs in tenths of a cell.
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

// Counter-clockwise, so each pair of neighbours spans one diagonal.
constexpr GridCell kStraightSteps[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

}  // namespace

// Heap order: lowest estimate first, ties to the node nearer the goal.
bool PathSearch::Later(const OpenEntry& a, const OpenEntry& b) {
    return a.estimate != b.estimate ? a.estimate > b.estimate : a.remaining > b.remaining;
}

PathSearch::PathSearch(const GridGraph& graph)
    : graph_(graph), records_(static_cast<std::size_t>(graph.NodeCount())) {}

void PathSearch::Begin(GridCell start, GridCell goal) {
    NextStamp();
    frameMin_ = graph_.MinCell();
    goal_ = goal;
    goalLocal_ = LocalOf(goal);
    open_.clear();
    const int startLocal = LocalOf(start);
    Fresh(startLocal).cost = 0;
    open_.push_back({Heuristic(start), Heuristic(start), startLocal});
}

PathSearch::Status PathSearch::Step(int& budget) {
    while (budget > 0) {
        if (open_.empty()) return Status::Unreachable;
        std::pop_heap(open_.begin(), open_.end(), Later);
        const int local = open_.back().local;
        open_.pop_back();
        Record& record = records_[local];
        if (record.closed) continue;  // a stale copy of a node reached again more cheaply
        record.closed = true;
        --budget;
        if (local == goalLocal_) return Status::Found;
        Expand(local);
    }
    return Status::Running;
}

std::vector<GridCell> PathSearch::Path() const {
    std::vector<GridCell> cells;
    for (int local = goalLocal_; local >= 0; local = records_[local].parent) cells.push_back(CellOf(local));
    std::reverse(cells.begin(), cells.end());
    return cells;
}

bool PathSearch::IsPassable(GridCell cell) const {
    const GridCell local = cell - frameMin_;
    const bool inFrame = local.x >= 0 && local.x < graph_.Width() && local.y >= 0 && local.y < graph_.Depth();
    return inFrame && graph_.IsWalkable(cell);
}

int PathSearch::LocalOf(GridCell cell) const {
    const GridCell local = cell - frameMin_;
    return local.y * graph_.Width() + local.x;
}

GridCell PathSearch::CellOf(int local) const {
    return frameMin_ + GridCell{local % graph_.Width(), local / graph_.Width()};
}

int PathSearch::Heuristic(GridCell cell) const {
    const int dx = std::abs(goal_.x - cell.x);
    const int dy = std::abs(goal_.y - cell.y);
    return kStraightCost * std::max(dx, dy) + (kDiagonalCost - kStraightCost) * std::min(dx, dy);
}

PathSearch::Record& PathSearch::Fresh(int local) {
    Record& record = records_[local];
    record = {stamp_, false, std::numeric_limits<std::int32_t>::max(), -1};
    return record;
}

void PathSearch::Expand(int local) {
    const GridCell cell = CellOf(local);
    bool open[4];
    for (int i = 0; i < 4; ++i) {
        open[i] = IsPassable(cell + kStraightSteps[i]);
        if (open[i]) Relax(local, cell + kStraightSteps[i], kStraightCost);
    }
    for (int i = 0; i < 4; ++i) {
        const int next = (i + 1) % 4;
        const GridCell diagonal = cell + kStraightSteps[i] + kStraightSteps[next];
        if (open[i] && open[next] && IsPassable(diagonal)) Relax(local, diagonal, kDiagonalCost);
    }
}

void PathSearch::Relax(int from, GridCell cell, int stepCost) {
    const int local = LocalOf(cell);
    Record& record = records_[local].stamp == stamp_ ? records_[local] : Fresh(local);
    const int cost = records_[from].cost + stepCost;
    if (record.closed || cost >= record.cost) return;
    record.cost = cost;
    record.parent = from;
    const int remaining = Heuristic(cell);
    open_.push_back({cost + remaining, remaining, local});
    std::push_heap(open_.begin(), open_.end(), Later);
}

void PathSearch::NextStamp() {
    if (++stamp_ != 0) return;
    // After wrap-around old stamps could match again; forget them all.
    for (Record& record : records_) record.stamp = 0;
    stamp_ = 1;
}

}  // namespace engine
