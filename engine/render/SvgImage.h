#pragma once
// SVG pictures rasterised through SDL2_image, and pictures the build rendered ahead.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/render/SdlHandles.h"

namespace engine {

struct LoadedSvg {
    SurfacePtr image;  // RGBA32; null when the text cannot be drawn
    Vec2 size;         // SVG units
};

// Pixels of `length` SVG units at `scale` pixels per unit (at least one).
int ScaledPixels(float length, float scale);
LoadedSvg LoadSvg(const std::string& text, float scale);
std::optional<Vec2> MeasureSvg(const std::string& text);
// A PNG as RGBA32; null when it cannot be read.
SurfacePtr LoadPng(const std::filesystem::path& file);

}  // namespace engine
