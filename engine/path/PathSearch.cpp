/*
 * Runs A* searches in slices the caller pays for. Begin seeds the open buckets with the start;
 * each Step pops the entry with the lowest estimate, closes its node and relaxes the neighbours,
 * which pushes improved ones back into the buckets. Once the goal is popped, Path follows the
 * parent links back from it. Node records persist between searches and count only while their
 * stamp equals the current one, so a new search need not clear the whole array.
 */
#include "engine/path/PathSearch.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// Straight and diagonal step costs in tenths of a cell.
constexpr int kStraightCost = 10;
// Ten times the square root of two, rounded to an integer so that estimates can index buckets
// directly.
constexpr int kDiagonalCost = 14;

// Counter-clockwise, so each pair of neighbours spans one diagonal.
constexpr GridCell kStraightSteps[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

}  // namespace

PathSearch::PathSearch(const GridGraph& graph)
    : graph_(graph), records_(static_cast<std::size_t>(graph.NodeCount())) {}

void PathSearch::Begin(GridCell start, GridCell goal) {
    NextStamp();
    ClearOpen();
    // LocalOf and CellOf measure from this corner, so it must be set before the goal or start is
    // converted.
    frameMin_ = graph_.MinCell();
    goal_ = goal;
    goalLocal_ = LocalOf(goal);
    const int startLocal = LocalOf(start);
    Fresh(startLocal).cost = 0;
    baseEstimate_ = Heuristic(start);
    // The start's own estimate is the base, so it lands in bucket 0.
    Push(baseEstimate_, {start, startLocal});
}

PathSearch::Status PathSearch::Step(int& budget) {
    OpenEntry entry;
    while (budget > 0) {
        if (!PopLowest(entry)) return Status::Unreachable;
        Record& record = records_[entry.local];
        if (record.closed) continue;  // a stale copy of a node reached again more cheaply
        record.closed = true;
        // Stale copies were skipped above and cost nothing, while popping the goal does use a
        // unit.
        --budget;
        if (entry.local == goalLocal_) return Status::Found;
        Expand(entry);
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
    // For dx 5 and dy 2 this gives 50 + 8 = 58: two diagonal steps at 14 and three straight ones
    // at 10.
    return kStraightCost * std::max(dx, dy) + (kDiagonalCost - kStraightCost) * std::min(dx, dy);
}

PathSearch::Record& PathSearch::Fresh(int local) {
    Record& record = records_[local];
    // The maximum cost lets the first route to the node win in Relax, and the parent of -1 is what
    // ends the walk in Path for the start.
    record = {stamp_, false, std::numeric_limits<std::int32_t>::max(), -1};
    return record;
}

void PathSearch::Expand(const OpenEntry& entry) {
    bool open[4];
    for (int i = 0; i < 4; ++i) {
        const GridCell next = entry.cell + kStraightSteps[i];
        open[i] = IsPassable(next);
        if (open[i]) Relax(entry.local, next, kStraightCost);
    }
    for (int i = 0; i < 4; ++i) {
        const int turn = (i + 1) % 4;
        const GridCell diagonal = entry.cell + kStraightSteps[i] + kStraightSteps[turn];
        // A diagonal needs both straight neighbours beside it open, or the path would cut a
        // corner. At i = 3 the turn wraps to 0, pairing down with right.
        if (open[i] && open[turn] && IsPassable(diagonal)) Relax(entry.local, diagonal, kDiagonalCost);
    }
}

void PathSearch::Relax(int from, GridCell cell, int stepCost) {
    const int local = LocalOf(cell);
    Record& record = records_[local].stamp == stamp_ ? records_[local] : Fresh(local);
    const int cost = records_[from].cost + stepCost;
    if (record.closed || cost >= record.cost) return;
    record.cost = cost;
    record.parent = from;
    Push(cost + Heuristic(cell), {cell, local});
}

void PathSearch::Push(int estimate, const OpenEntry& entry) {
    // Never negative, as the heuristic is consistent. With a start estimate of 58 for dx 5 and dy
    // 2, a step straight away along x costs 10 and leaves 68, so it goes to bucket 20.
    const std::size_t bucket = static_cast<std::size_t>(estimate - baseEstimate_);
    if (bucket >= buckets_.size()) buckets_.resize(bucket + 1);
    buckets_[bucket].push_back(entry);
    usedBuckets_ = std::max(usedBuckets_, bucket + 1);
    ++openCount_;
}

bool PathSearch::PopLowest(OpenEntry& entry) {
    // The count also guards the scan below, which would run past the last bucket if nothing were
    // open.
    if (openCount_ == 0) return false;
    while (buckets_[cursor_].empty()) ++cursor_;
    entry = buckets_[cursor_].back();
    buckets_[cursor_].pop_back();
    --openCount_;
    return true;
}

// Keeps the buckets' storage for the next search.
void PathSearch::ClearOpen() {
    for (std::size_t bucket = 0; bucket < usedBuckets_; ++bucket) buckets_[bucket].clear();
    usedBuckets_ = 0;
    cursor_ = 0;
    openCount_ = 0;
}

void PathSearch::NextStamp() {
    // Zero marks records that no search has touched, so it is never used as a live stamp.
    if (++stamp_ != 0) return;
    // After wrap-around old stamps could match again; forget them all.
    for (Record& record : records_) record.stamp = 0;
    stamp_ = 1;
}

}  // namespace engine
