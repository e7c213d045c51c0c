#pragma once
// A fixed-size window of square cells on an endless lattice. The window can
// follow a point in whole-cell steps; a cell keeps its lattice coordinates and
// world position however the window moves, so paths stay valid across moves.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

// Lattice coordinates of a cell; independent of where the window is.
struct GridCell {
    int x = 0;
    int y = 0;

    constexpr GridCell operator+(GridCell o) const { return {x + o.x, y + o.y}; }
    constexpr GridCell operator-(GridCell o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const GridCell&) const = default;
};

struct GridNode {
    Vec2 position;
    bool walkable = false;
    int index = 0;  // row-major index in the current window
    GridCell cell;
};

struct GridSettings {
    int width = 1;  // cells along x
    int depth = 1;  // cells along y
    float nodeSize = 1.0f;
    Vec2 centre;
};

// Returns true when an obstacle covers the square cell around `centre`.
using ObstacleQuery = std::function<bool(Vec2 centre, float halfSize)>;

class GridGraph {
public:
    GridGraph(const GridSettings& settings, ObstacleQuery isBlocked);

    int Width() const { return width_; }
    int Depth() const { return depth_; }
    int NodeCount() const { return width_ * depth_; }
    float NodeSize() const { return nodeSize_; }
    Vec2 Centre() const;
    GridCell MinCell() const { return min_; }

    // Recentres on `point`, snapped to whole cells; only cells that enter the
    // window are queried.
    void MoveTo(Vec2 point);
    void ScanAll();
    // Requeries every window cell that overlaps the rectangle.
    void Rescan(Vec2 min, Vec2 max);

    GridCell CellAt(Vec2 point) const;
    Vec2 CellCentre(GridCell cell) const;
    bool Contains(GridCell cell) const {
        const GridCell local = cell - min_;
        return local.x >= 0 && local.x < width_ && local.y >= 0 && local.y < depth_;
    }
    // False outside the window: nothing is known there. Inline: searches ask
    // eight times per expanded node.
    bool IsWalkable(GridCell cell) const { return Contains(cell) && walkable_[LocalIndex(cell)] != 0; }
    // True when every cell the straight line between the two cell centres
    // touches is walkable; a line through a corner needs both side cells.
    bool IsLineWalkable(GridCell from, GridCell to) const;

    GridNode NodeAt(int index) const;
    // Clamped to the window when the point lies outside it.
    GridNode GetNearest(Vec2 point) const;
    // Searches rings of cells around the nearest node, at most `maxRadius`
    // rings out.
    std::optional<GridNode> GetNearestWalkable(
        Vec2 point, int maxRadius = std::numeric_limits<int>::max()) const;

private:
    int LocalIndex(GridCell cell) const {
        const GridCell local = cell - min_;
        return local.y * width_ + local.x;
    }
    GridCell ClampToWindow(GridCell cell) const;
    GridNode MakeNode(GridCell cell) const;
    std::uint8_t Scan(GridCell cell) const;
    void ShiftBy(GridCell shift);
    void ScanRow(int y, int xFirst, int xEnd);
    float LowerDistanceBound(GridCell around, Vec2 point, int ring) const;
    void VisitRing(GridCell around, int ring, Vec2 point, std::optional<GridCell>& best,
                   float& bestSqrDistance) const;

    int width_;
    int depth_;
    float nodeSize_;
    Vec2 anchor_;    // world corner of lattice cell (0, 0)
    GridCell min_;   // lattice cell at the window's lower-left corner
    ObstacleQuery isBlocked_;
    std::vector<std::uint8_t> walkable_;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace engine
