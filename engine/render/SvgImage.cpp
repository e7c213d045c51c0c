#include "engine/render/SvgImage.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/SvgSize.h"

namespace engine {

namespace {

SurfacePtr ToRgba(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(surface);
    return converted;
}

// Larger documents are damaged or not art: refused before a pixel is allocated.
constexpr float kLargestSvgSide = 4096.0f;

bool IsDrawableSize(Vec2 size) {
    return std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0.0f && size.y > 0.0f &&
           size.x <= kLargestSvgSide && size.y <= kLargestSvgSide;
}

// SDL makes no stream over zero bytes, and SDL_image must never be handed none.
SurfacePtr RasterizeSvg(const std::string& text, int width, int height) {
    if (text.empty() || text.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return ToRgba(surface);
}

}  // namespace

int ScaledPixels(float length, float scale) {
    return std::max(1, static_cast<int>(std::ceil(length * scale - 1e-3f)));
}

LoadedSvg LoadSvg(const std::string& text, float scale) {
    const auto size = MeasureSvg(text);
    if (!size) return {};
    return {RasterizeSvg(text, ScaledPixels(size->x, scale), ScaledPixels(size->y, scale)), *size};
}

// The document size from the root element. A file without one is not handed to
// SDL_image at all: its SVG loader leaks what it parsed when it finds no size.
std::optional<Vec2> MeasureSvg(const std::string& text) {
    const auto size = ReadSvgSize(text);
    if (!size || !IsDrawableSize(*size)) return std::nullopt;
    return size;
}

SurfacePtr LoadPng(const std::filesystem::path& file) { return ToRgba(IMG_Load(file.string().c_str())); }

}  // namespace engine
