#pragma once
// Resumable A* over a GridGraph: 8-connected, no corner cutting past blocked
// cells, octile heuristic. A search keeps the window it began in and reads
// walkability by lattice cell, so it survives the graph moving between steps.
#include <cstdint>
#include <vector>

#include "engine/path/GridGraph.h"

namespace engine {

class PathSearch {
public:
    enum class Status { Running, Found, Unreachable };

    explicit PathSearch(const GridGraph& graph);

    // Both cells must lie in the graph's window.
    void Begin(GridCell start, GridCell goal);
    // Expands nodes until the search ends or `budget` is spent; one unit per
    // expanded node.
    Status Step(int& budget);
    // After Found: the cells from start to goal.
    std::vector<GridCell> Path() const;

private:
    struct Record {
        std::uint32_t stamp = 0;
        bool closed = false;
        std::int32_t cost = 0;
        std::int32_t parent = -1;
    };
    struct OpenEntry {
        GridCell cell;
        std::int32_t local;
    };

    bool IsPassable(GridCell cell) const;
    int LocalOf(GridCell cell) const;
    GridCell CellOf(int local) const;
    int Heuristic(GridCell cell) const;
    Record& Fresh(int local);
    void Expand(const OpenEntry& entry);
    void Relax(int from, GridCell cell, int stepCost);
    void Push(int estimate, const OpenEntry& entry);
    bool PopLowest(OpenEntry& entry);
    void ClearOpen();
    void NextStamp();

    const GridGraph& graph_;
    GridCell frameMin_;
    GridCell goal_;
    int goalLocal_ = 0;
    std::uint32_t stamp_ = 0;
    std::vector<Record> records_;
    // Open nodes bucketed by estimate above the start's. A consistent
    // heuristic never lowers the estimate, so the cursor only moves forward;
    // last in, first out within a bucket favours the deeper, newer nodes.
    std::vector<std::vector<OpenEntry>> buckets_;
    int baseEstimate_ = 0;
    std::size_t cursor_ = 0;
    std::size_t usedBuckets_ = 0;
    std::size_t openCount_ = 0;
};

}  // namespace engine
