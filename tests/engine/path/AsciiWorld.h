#pragma once
// Obstacle world for path tests, drawn as text: '#' is blocked, 'S' and 'G'
// mark a start and a goal. The first row is the top. Cells are `cellSize`
// wide with cell (0, 0) at the world origin; everything off the picture is open.
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/path/GridGraph.h"

namespace engine::test {

class AsciiWorld {
public:
    explicit AsciiWorld(std::vector<std::string> rows, float cellSize = 1.0f)
        : width_(static_cast<int>(rows.front().size())), depth_(static_cast<int>(rows.size())), cellSize_(cellSize) {
        for (int row = 0; row < depth_; ++row) {
            for (int x = 0; x < width_; ++x) Mark(rows[row][x], {x, depth_ - 1 - row});
        }
    }

    GridSettings Settings() const {
        return {width_, depth_, cellSize_, Vec2{width_ * 0.5f, depth_ * 0.5f} * cellSize_};
    }

    ObstacleQuery Query() {
        return [this](Vec2 centre, float) {
            ++queries;
            const GridCell cell{static_cast<int>(std::floor(centre.x / cellSize_)),
                                static_cast<int>(std::floor(centre.y / cellSize_))};
            return blocked_.contains({cell.x, cell.y});
        };
    }

    void SetBlocked(GridCell cell, bool blocked) {
        if (blocked) {
            blocked_.insert({cell.x, cell.y});
        } else {
            blocked_.erase({cell.x, cell.y});
        }
    }

    Vec2 CentreOf(GridCell cell) const { return Vec2{cell.x + 0.5f, cell.y + 0.5f} * cellSize_; }

    GridCell start;
    GridCell goal;
    int queries = 0;

private:
    void Mark(char symbol, GridCell cell) {
        if (symbol == '#') SetBlocked(cell, true);
        if (symbol == 'S') start = cell;
        if (symbol == 'G') goal = cell;
    }

    int width_;
    int depth_;
    float cellSize_;
    std::set<std::pair<int, int>> blocked_;
};

}  // namespace engine::test

namespace engine {

inline void PrintTo(const GridCell& cell, std::ostream* out) {
    *out << "(" << cell.x << ", " << cell.y << ")";
}

inline void PrintTo(const Vec2& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

}  // namespace engine
