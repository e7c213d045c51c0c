#pragma once
#include <optional>
#include <string_view>

namespace engine {

// A note name such as "A4", "F#3" or "Bb5" (A4 = 440 Hz), or a plain frequency in Hz.
std::optional<float> ParsePitch(std::string_view text);

std::optional<float> ParseNumber(std::string_view text);

}  // namespace engine
