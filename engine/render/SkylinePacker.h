#pragma once
#include <optional>
#include <vector>

#include "engine/render/RectF.h"

namespace engine {

// Online rectangle packer for atlas pages: keeps the top outline ("skyline")
// of what has been placed and puts each new rectangle as high as it fits.
class SkylinePacker {
public:
    SkylinePacker(int width, int height);

    std::optional<PixelRect> Insert(int w, int h);
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    struct Segment {
        int x;
        int y;
        int width;
    };

    std::optional<int> FitY(std::size_t segment, int w, int h) const;
    void Place(std::size_t segment, const PixelRect& rect);
    void MergeFlatSegments();

    int width_;
    int height_;
    std::vector<Segment> skyline_;
};

}  // namespace engine
