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
        std::int32_t estimate;
        std::int32_t remaining;
        std::int32_t local;
    };

    static bool Later(const OpenEntry& a, const OpenEntry& b);
    bool IsPassable(GridCell cell) const;
    int LocalOf(GridCell cell) const;
    GridCell CellOf(int local) const;
    int Heuristic(GridCell cell) const;
    Record& Fresh(int local);
    void Expand(int local);
    void Relax(int from, GridCell cell, int stepCost);
    void NextStamp();

    const GridGraph& graph_;
    GridCell frameMin_;
    GridCell goal_;
    int goalLocal_ = 0;
    std::uint32_t stamp_ = 0;
    std::vector<Record> records_;
    std::vector<OpenEntry> open_;
};

}  // namespace engine
