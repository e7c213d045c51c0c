/*
 * Converts the window settings between key=value text, the struct and the engine's window types.
 * Load reads a file through Parse, and Save writes ToText through a temporary file. From and
 * ToWindowOptions connect the struct to the window: From limits the size to the range Parse
 * accepts, so a saved size is read back unchanged.
 */
#include "app/DisplaySettings.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Both limits are inclusive. Text with anything besides the number, such as "1280px" or " 1280",
// and numbers too large for int give nullopt.
std::optional<int> Number(const std::string& text, int lowest, int highest) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end || value < lowest || value > highest) return std::nullopt;
    return value;
}

}  // namespace

DisplaySettings DisplaySettings::Parse(const std::string& text) {
    DisplaySettings settings;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Files with Windows line endings leave a carriage return here, and "720\r" would fail the
        // number check.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Splits at the first equals sign and trims nothing, so "width = 1280" has the key "width
        // " and is ignored.
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "width") {
            if (auto n = Number(value, engine::WindowOptions::kMinWidth, kMaxSide)) settings.width = *n;
        } else if (key == "height") {
            if (auto n = Number(value, engine::WindowOptions::kMinHeight, kMaxSide)) settings.height = *n;
        } else if (key == "x") {
            // Assigned directly, unlike the size: an unreadable value leaves the position empty,
            // even if an earlier line had set it.
            settings.x = Number(value, -kMaxOffset, kMaxOffset);
        } else if (key == "y") {
            settings.y = Number(value, -kMaxOffset, kMaxOffset);
        } else if (key == "fullscreen") {
            if (auto n = Number(value, 0, 1)) settings.fullscreen = *n == 1;
        } else if (key == "vsync") {
            if (auto n = Number(value, 0, 1)) settings.vsync = *n == 1;
        }
    }
    return settings;
}

std::string DisplaySettings::ToText() const {
    std::string text = "width=" + std::to_string(width) + "\nheight=" + std::to_string(height) + "\n";
    // A missing position writes no line, which Parse reads back as empty.
    if (x) text += "x=" + std::to_string(*x) + "\n";
    if (y) text += "y=" + std::to_string(*y) + "\n";
    text += "fullscreen=" + std::string(fullscreen ? "1" : "0") + "\nvsync=" + std::string(vsync ? "1" : "0") + "\n";
    return text;
}

DisplaySettings DisplaySettings::Load(const std::string& file) {
    std::ifstream in(file);
    // A missing file, as on a first launch, simply gives the defaults.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

// Written beside and then renamed over the old file, so a crash leaves one whole file.
bool DisplaySettings::Save(const std::string& file) const {
    const std::string temporary = file + ".new";
    {
        // The inner block closes the stream, and so flushes it, before the rename below.
        std::ofstream out(temporary, std::ios::trunc);
        if (!(out << ToText())) return false;
    }
    // The temporary file sits in the same directory, so the rename stays within one file system,
    // where POSIX replaces the target in one step.
    return std::rename(temporary.c_str(), file.c_str()) == 0;
}

engine::WindowOptions DisplaySettings::ToWindowOptions() const {
    return {.width = width, .height = height, .x = x, .y = y, .fullscreen = fullscreen, .vsync = vsync};
}

DisplaySettings DisplaySettings::From(const engine::WindowPlacement& placement, bool vsync) {
    DisplaySettings settings;
    settings.width = std::clamp(placement.width, engine::WindowOptions::kMinWidth, kMaxSide);
    settings.height = std::clamp(placement.height, engine::WindowOptions::kMinHeight, kMaxSide);
    settings.x = placement.x;
    settings.y = placement.y;
    settings.fullscreen = placement.fullscreen;
    settings.vsync = vsync;
    return settings;
}
