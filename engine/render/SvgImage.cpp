#include "engine/render/SvgImage.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/render/SvgSize.h"

namespace engine {

namespace {

SurfacePtr ToRgba(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(surface);
    return converted;
}

SurfacePtr RasterizeSvg(const std::string& text, int width, int height) {
    if (text.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return ToRgba(surface);
}

}  // namespace

int ScaledPixels(float length, float scale) {
    return std::max(1, static_cast<int>(std::ceil(length * scale - 1e-3f)));
}

LoadedSvg LoadSvg(const std::string& text, float scale) {
    if (const auto size = ReadSvgSize(text)) {
        return {RasterizeSvg(text, ScaledPixels(size->x, scale), ScaledPixels(size->y, scale)), *size};
    }
    SurfacePtr natural = RasterizeSvg(text, 0, 0);
    if (!natural) return {};
    const Vec2 size{static_cast<float>(natural->w), static_cast<float>(natural->h)};
    if (scale == 1.0f) return {std::move(natural), size};
    return {RasterizeSvg(text, ScaledPixels(size.x, scale), ScaledPixels(size.y, scale)), size};
}

std::optional<Vec2> MeasureSvg(const std::string& text) {
    if (const auto size = ReadSvgSize(text)) return size;
    SurfacePtr natural = RasterizeSvg(text, 0, 0);
    if (!natural) return std::nullopt;
    return Vec2{static_cast<float>(natural->w), static_cast<float>(natural->h)};
}

SurfacePtr LoadPng(const std::filesystem::path& file) { return ToRgba(IMG_Load(file.string().c_str())); }

}  // namespace engine
