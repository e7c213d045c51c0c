/*
 * Rectangle arithmetic shared by layout, hit tests and clipping. Sizes are stored as given, so
 * FromMinMax with swapped corners yields negative sizes, which count as empty.
 */
#pragma once
#include <algorithm>
#include <optional>

#include "engine/math/Vec2.h"

namespace engine {

// An axis-aligned rectangle: (x, y) is the corner with the smaller coordinates.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {xMax(), yMax()}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool isEmpty() const { return width <= 0.0f || height <= 0.0f; }
    // Edges count as inside, so a point on the border shared by two rectangles is in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    // Strict comparisons: rectangles that merely touch do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;

    // Disjoint rectangles meet in an empty rectangle at the overlap's corner.
    static constexpr Rect Intersect(const Rect& a, const Rect& b) {
        const Vec2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
        // Clamping to `lo` prevents negative sizes. For x spans 0 to 10 and 20 to 25, lo.x is 20
        // and hi.x is raised from 10 to 20, giving width 0.
        const Vec2 hi{std::max(lo.x, std::min(a.xMax(), b.xMax())), std::max(lo.y, std::min(a.yMax(), b.yMax()))};
        return FromMinMax(lo, hi);
    }
    // No first rectangle means no limit yet, so `b` is returned whole.
    static constexpr Rect Intersect(const std::optional<Rect>& a, const Rect& b) { return a ? Intersect(*a, b) : b; }
};

}  // namespace engine
