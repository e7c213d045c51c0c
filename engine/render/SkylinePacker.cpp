/*
 * Packs rectangles against an outline of segments sorted by x that together span the full width,
 * each holding the first free y in its columns. Insert asks FitY for a landing height at every
 * segment, keeps the one with the smallest bottom edge, and Place then lowers the outline there.
 * Gaps closed off above the outline are not reused.
 */
#include "engine/render/SkylinePacker.h"

#include <algorithm>
#include <limits>

namespace engine {

SkylinePacker::SkylinePacker(int width, int height) : width_(width), height_(height) {
    skyline_.push_back({0, 0, width});
}

std::optional<int> SkylinePacker::FitY(std::size_t segment, int w, int h) const {
    const int x = skyline_[segment].x;
    // This also bounds the walk below: segment widths sum to width_, so remaining reaches zero
    // before the list ends.
    if (x + w > width_) return std::nullopt;
    int y = 0;
    int remaining = w;
    for (std::size_t i = segment; remaining > 0; ++i) {
        y = std::max(y, skyline_[i].y);
        remaining -= skyline_[i].width;
    }
    if (y + h > height_) return std::nullopt;
    return y;
}

std::optional<PixelRect> SkylinePacker::Insert(int w, int h) {
    if (w <= 0 || h <= 0) return std::nullopt;
    std::optional<std::size_t> best;
    PixelRect bestRect;
    int bestBottom = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < skyline_.size(); ++i) {
        const auto y = FitY(i, w, h);
        // The strict comparison gives ties to the leftmost segment.
        if (y && *y + h < bestBottom) {
            best = i;
            bestBottom = *y + h;
            bestRect = {skyline_[i].x, *y, w, h};
        }
    }
    if (!best) return std::nullopt;
    Place(*best, bestRect);
    return bestRect;
}

void SkylinePacker::Place(std::size_t segment, const PixelRect& rect) {
    // Inserts first, then trims what it covers: a 30 wide rectangle at x 0 over widths 20 and 80
    // erases the first and cuts the second to x 30, width 70.
    skyline_.insert(skyline_.begin() + static_cast<std::ptrdiff_t>(segment),
                    Segment{rect.x, rect.y + rect.h, rect.w});
    const int placedRight = rect.x + rect.w;
    std::size_t i = segment + 1;
    while (i < skyline_.size() && skyline_[i].x < placedRight) {
        const int overlap = placedRight - skyline_[i].x;
        if (overlap >= skyline_[i].width) {
            skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        skyline_[i].x += overlap;
        skyline_[i].width -= overlap;
        break;
    }
    MergeFlatSegments();
}

void SkylinePacker::MergeFlatSegments() {
    for (std::size_t i = 1; i < skyline_.size();) {
        if (skyline_[i - 1].y == skyline_[i].y) {
            skyline_[i - 1].width += skyline_[i].width;
            skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

}  // namespace engine
