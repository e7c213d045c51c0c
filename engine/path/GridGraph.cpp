/*
 * Keeps a row-major table of walkable flags for a window of cells and answers position, line and
 * nearest-cell queries from it. The flags come from the obstacle callback, asked on a full scan, a
 * rescan or when a move brings in new cells. Queries read only the stored flags, so a changed
 * obstacle shows after a rescan. The anchor stays fixed; the window moves by changing min_.
 */
#include "engine/path/GridGraph.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace engine {

// Members are initialised in declared order, so NodeCount() already sees width_ and depth_ when
// walkable_ is sized. min_ starts at (0, 0), which makes anchor_ the window's corner: 4 by 4 cells
// of size 1 around (0, 0) put it at (-2, -2).
GridGraph::GridGraph(const GridSettings& settings, ObstacleQuery isBlocked)
    : width_(settings.width),
      depth_(settings.depth),
      nodeSize_(settings.nodeSize),
      anchor_(settings.centre - Vec2{settings.width * 0.5f, settings.depth * 0.5f} * settings.nodeSize),
      isBlocked_(std::move(isBlocked)),
      walkable_(static_cast<std::size_t>(NodeCount())),
      scratch_(walkable_.size()) {
    assert(width_ > 0 && depth_ > 0 && nodeSize_ > 0.0f && isBlocked_);
    ScanAll();
}

Vec2 GridGraph::Centre() const {
    const Vec2 corner = anchor_ + Vec2{static_cast<float>(min_.x), static_cast<float>(min_.y)} * nodeSize_;
    return corner + Vec2{width_ * 0.5f, depth_ * 0.5f} * nodeSize_;
}

void GridGraph::MoveTo(Vec2 point) {
    const Vec2 offset = (point - Centre()) / nodeSize_;
    // Rounds to the nearest whole cell: an offset of 0.4 cells leaves the window alone, 0.6 moves
    // it by one.
    const GridCell shift{static_cast<int>(std::lround(offset.x)), static_cast<int>(std::lround(offset.y))};
    if (shift != GridCell{}) ShiftBy(shift);
}

// Rows keep the overlapping span of the previous window and scan the rest.
void GridGraph::ShiftBy(GridCell shift) {
    // scratch_ now holds the old window; the stale flags in walkable_ do no harm because the loop
    // writes every column of each row. min_ must change before the scans, which place cells by it.
    std::swap(walkable_, scratch_);
    min_ = min_ + shift;
    for (int y = 0; y < depth_; ++y) {
        const int previousY = y + shift.y;
        if (previousY < 0 || previousY >= depth_) {
            ScanRow(y, 0, width_);
            continue;
        }
        // Old column x + shift.x becomes column x. With width 10, a shift of 3 copies columns 3 to
        // 9 into 0 to 6 and scans 7 to 9; a shift of 12 keeps nothing and scans the whole row.
        const int keptFirst = std::clamp(-shift.x, 0, width_);
        const int keptEnd = std::clamp(width_ - shift.x, keptFirst, width_);
        ScanRow(y, 0, keptFirst);
        if (keptEnd > keptFirst) {
            std::copy_n(scratch_.begin() + previousY * width_ + keptFirst + shift.x, keptEnd - keptFirst,
                        walkable_.begin() + y * width_ + keptFirst);
        }
        ScanRow(y, keptEnd, width_);
    }
}

void GridGraph::ScanRow(int y, int xFirst, int xEnd) {
    for (int x = xFirst; x < xEnd; ++x) walkable_[y * width_ + x] = Scan(min_ + GridCell{x, y});
}

void GridGraph::ScanAll() {
    for (int index = 0; index < NodeCount(); ++index) {
        walkable_[index] = Scan(min_ + GridCell{index % width_, index / width_});
    }
}

// The cell bounds are inclusive and cut to the window; a rectangle wholly outside leaves a first
// bound above its last, so nothing is scanned. min must not exceed max on either axis.
void GridGraph::Rescan(Vec2 min, Vec2 max) {
    const GridCell low = CellAt(min);
    const GridCell high = CellAt(max);
    const int xFirst = std::max(low.x, min_.x);
    const int xLast = std::min(high.x, min_.x + width_ - 1);
    const int yFirst = std::max(low.y, min_.y);
    const int yLast = std::min(high.y, min_.y + depth_ - 1);
    for (int y = yFirst; y <= yLast; ++y) {
        for (int x = xFirst; x <= xLast; ++x) walkable_[LocalIndex({x, y})] = Scan({x, y});
    }
}

GridCell GridGraph::CellAt(Vec2 point) const {
    const Vec2 local = (point - anchor_) / nodeSize_;
    // Uses floor because a plain cast would turn -0.5 into 0 and merge the cells on both sides of
    // the anchor.
    return {static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y))};
}

Vec2 GridGraph::CellCentre(GridCell cell) const {
    return anchor_ + Vec2{cell.x + 0.5f, cell.y + 0.5f} * nodeSize_;
}

bool GridGraph::IsLineWalkable(GridCell from, GridCell to) const {
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    const GridCell step{to.x > from.x ? 1 : -1, to.y > from.y ? 1 : -1};
    GridCell cell = from;
    if (!IsWalkable(cell)) return false;
    // From (0, 0) to (2, 1) the decisions are -1, 1 and -3, so the walk visits (1, 0), (1, 1) and
    // (2, 1).
    for (int ix = 0, iy = 0; ix < dx || iy < dy;) {
        // Which cell border the line crosses next, compared without division.
        const long long decision = (1LL + 2 * ix) * dy - (1LL + 2 * iy) * dx;
        if (decision == 0) {
            if (!IsWalkable({cell.x + step.x, cell.y}) || !IsWalkable({cell.x, cell.y + step.y})) return false;
            cell = cell + step;
            ++ix;
            ++iy;
        } else if (decision < 0) {
            cell.x += step.x;
            ++ix;
        } else {
            cell.y += step.y;
            ++iy;
        }
        if (!IsWalkable(cell)) return false;
    }
    return true;
}

GridNode GridGraph::NodeAt(int index) const {
    return MakeNode(min_ + GridCell{index % width_, index / width_});
}

GridNode GridGraph::GetNearest(Vec2 point) const {
    return MakeNode(ClampToWindow(CellAt(point)));
}

std::optional<GridNode> GridGraph::GetNearestWalkable(Vec2 point, int maxRadius) const {
    const GridCell around = ClampToWindow(CellAt(point));
    // No window cell lies more rings than this from a clamped cell, so the default radius covers
    // the window and still ends.
    const int lastRing = std::min(maxRadius, std::max(width_, depth_) - 1);
    std::optional<GridCell> best;
    float bestSqrDistance = std::numeric_limits<float>::max();
    for (int ring = 0; ring <= lastRing; ++ring) {
        VisitRing(around, ring, point, best, bestSqrDistance);
        const float nextBound = LowerDistanceBound(around, point, ring + 1);
        // A later ring can hold a nearer cell: with the point on a cell centre and nodeSize 1, a
        // corner of ring 3 has squared distance 18, but ring 4 starts at 16. The bound can be
        // negative for a point outside the window, and squaring would hide that.
        if (best && nextBound > 0.0f && bestSqrDistance <= nextBound * nextBound) break;
    }
    if (!best) return std::nullopt;
    return MakeNode(*best);
}

GridCell GridGraph::ClampToWindow(GridCell cell) const {
    return {std::clamp(cell.x, min_.x, min_.x + width_ - 1), std::clamp(cell.y, min_.y, min_.y + depth_ - 1)};
}

GridNode GridGraph::MakeNode(GridCell cell) const {
    return {CellCentre(cell), IsWalkable(cell), LocalIndex(cell), cell};
}

std::uint8_t GridGraph::Scan(GridCell cell) const {
    return isBlocked_(CellCentre(cell), nodeSize_ * 0.5f) ? 0 : 1;
}

// Cell centres on a ring lie `ring` cells from `around` in the max norm, and
// the Euclidean distance is never below the max-norm distance.
float GridGraph::LowerDistanceBound(GridCell around, Vec2 point, int ring) const {
    const Vec2 offset = point - CellCentre(around);
    return ring * nodeSize_ - std::max(std::abs(offset.x), std::abs(offset.y));
}

void GridGraph::VisitRing(GridCell around, int ring, Vec2 point, std::optional<GridCell>& best,
                          float& bestSqrDistance) const {
    const auto consider = [&](GridCell cell) {
        if (!IsWalkable(cell)) return;
        const float sqrDistance = (CellCentre(cell) - point).sqrMagnitude();
        if (sqrDistance < bestSqrDistance) {
            bestSqrDistance = sqrDistance;
            best = cell;
        }
    };
    if (ring == 0) {
        consider(around);
        return;
    }
    const int xFirst = std::max(around.x - ring, min_.x);
    const int xLast = std::min(around.x + ring, min_.x + width_ - 1);
    for (int x = xFirst; x <= xLast; ++x) {
        consider({x, around.y - ring});
        consider({x, around.y + ring});
    }
    // The corners belong to the rows above, so the columns start and end one cell in.
    const int yFirst = std::max(around.y - ring + 1, min_.y);
    const int yLast = std::min(around.y + ring - 1, min_.y + depth_ - 1);
    for (int y = yFirst; y <= yLast; ++y) {
        consider({around.x - ring, y});
        consider({around.x + ring, y});
    }
}

}  // namespace engine
