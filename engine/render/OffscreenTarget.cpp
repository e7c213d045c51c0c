/*
 * Creates a software renderer over a 32-bit memory surface and reads single pixels back from it.
 */
#include "engine/render/OffscreenTarget.h"

namespace engine {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Software renderer unavailable: %s", SDL_GetError());
        return nullptr;
    }
    // The surface member is declared before the renderer, so the renderer is destroyed first,
    // while its target still exists.
    return std::unique_ptr<OffscreenTarget>(new OffscreenTarget(std::move(surface), std::move(renderer)));
}

// The coordinates must lie inside the surface, with y counted downwards from the top row.
Color OffscreenTarget::PixelAt(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel;
    SDL_memcpy(&pixel, row + x * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

}  // namespace engine
