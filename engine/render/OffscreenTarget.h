#pragma once
#include <SDL.h>

#include <memory>

#include "engine/render/Color.h"
#include "engine/render/SdlHandles.h"

namespace engine {

// A software renderer drawing into a memory surface: for tests, benchmarks
// and screenshots of runs without a window.
class OffscreenTarget {
public:
    static std::unique_ptr<OffscreenTarget> Create(int width, int height);

    SDL_Renderer* Renderer() const { return renderer_.get(); }
    SDL_Surface* Surface() const { return surface_.get(); }
    Color PixelAt(int x, int y) const;

private:
    OffscreenTarget(SurfacePtr surface, RendererPtr renderer)
        : surface_(std::move(surface)), renderer_(std::move(renderer)) {}

    SurfacePtr surface_;
    RendererPtr renderer_;
};

}  // namespace engine
