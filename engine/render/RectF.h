#pragma once
#include <algorithm>
#include <optional>
#include "engine/math/Vec2.h"

namespace engine {

// Axis-aligned rectangle in a y-up space: (x, y) is the bottom-left corner.
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr float Right() const { return x + w; }
    constexpr float Top() const { return y + h; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Size() const { return {w, h}; }
    constexpr bool operator==(const RectF&) const = default;
};

// Integer pixel rectangle, y-down, as textures and windows address pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

// Grows `into` to the smallest rectangle covering itself and `rect` (an empty `into` becomes `rect`).
inline void GrowToInclude(std::optional<PixelRect>& into, const PixelRect& rect) {
    if (!into) {
        into = rect;
        return;
    }
    const int right = std::max(into->x + into->w, rect.x + rect.w);
    const int bottom = std::max(into->y + into->h, rect.y + rect.h);
    into->x = std::min(into->x, rect.x);
    into->y = std::min(into->y, rect.y);
    into->w = right - into->x;
    into->h = bottom - into->y;
}

}  // namespace engine
