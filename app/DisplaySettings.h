#pragma once
// The window's remembered size, position and fullscreen state and the vsync choice,
// kept between launches in display.ini in the save directory:
//   width=1280
//   height=720
//   x=100
//   y=80
//   fullscreen=0
//   vsync=1
// Lines that cannot be read, or values outside what a desktop can show, are ignored
// and keep their defaults.
#include <optional>
#include <string>

#include "engine/platform/Window.h"

struct DisplaySettings {
    static constexpr int kMaxSide = 16384;
    static constexpr int kMaxOffset = 1 << 30;
    static constexpr const char* kFileName = "display.ini";

    int width = 1280;
    int height = 720;
    std::optional<int> x;
    std::optional<int> y;
    bool fullscreen = false;
    bool vsync = true;

    static DisplaySettings Parse(const std::string& text);
    std::string ToText() const;
    static DisplaySettings Load(const std::string& file);
    bool Save(const std::string& file) const;

    engine::WindowOptions ToWindowOptions() const;
    static DisplaySettings From(const engine::WindowPlacement& placement, bool vsync);
};
