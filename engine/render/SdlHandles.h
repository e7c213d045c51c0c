/*
 * Owns SDL surfaces, textures, renderers and windows through unique_ptr, with one stateless
 * deleter whose overloads pick the matching SDL call by pointer type.
 */
#pragma once
#include <SDL.h>

#include <memory>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    // This also frees the renderer's textures, so every TexturePtr made from it must be released
    // first.
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;

}  // namespace engine
