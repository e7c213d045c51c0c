/*
 * Creates atlas pages that start with a white block queued for upload, and makes cleared surfaces.
 */
#include "engine/render/TexturePage.h"

namespace engine {

TexturePage TexturePage::Make(int width, int height) {
    TexturePage page{.width = width, .height = height, .packer = SkylinePacker(width, height)};
    // The page must have room for this 4 by 4 block, as the result is dereferenced directly.
    const PixelRect block = *page.packer.Insert(kWhiteBlock, kWhiteBlock);
    SurfacePtr white = Blank(block.w, block.h);
    SDL_FillRect(white.get(), nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    page.uploads.push_back({block, std::move(white)});
    // Inset by one texel, so that filtering at the edge blends with white, not with a neighbour: a
    // block at (0, 0) gives the 2 by 2 at (1, 1).
    page.white = {block.x + 1, block.y + 1, kWhiteBlock - 2, kWhiteBlock - 2};
    return page;
}

SurfacePtr TexturePage::Blank(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    return surface;
}

}  // namespace engine
