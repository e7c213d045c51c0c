#pragma once
// A page of a texture atlas as the CPU side sees it: its size, where things are
// packed, and the pixels placed since the renderer last copied them into the page's
// texture. No picture of the whole page is kept.
#include <vector>

#include "engine/render/RectF.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SkylinePacker.h"

namespace engine {

struct PageUpload {
    PixelRect rect;
    SurfacePtr pixels;  // RGBA32, rect-sized
};

struct TexturePage {
    static constexpr int kWhiteBlock = 4;

    int width = 0;
    int height = 0;
    SkylinePacker packer{1, 1};
    PixelRect white;                  // opaque white texels for untextured quads
    std::vector<PageUpload> uploads;  // taken by the renderer each frame

    // A page with its white block packed and waiting to be uploaded.
    static TexturePage Make(int width, int height);
    // A clear RGBA32 surface.
    static SurfacePtr Blank(int width, int height);
};

}  // namespace engine
