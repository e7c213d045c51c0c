/*
 * Turns note names and plain numbers into frequencies. ParsePitch tries ParseNumber first and
 * falls back to the note name, and each step answers nullopt for text it cannot use in full.
 */
#include "engine/audio/Pitch.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::optional<int> SemitoneOfLetter(char letter) {
    switch (letter) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return std::nullopt;
    }
}

std::optional<float> ParseNoteName(std::string_view text) {
    auto semitone = SemitoneOfLetter(text.front());
    if (!semitone) return std::nullopt;
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '#' || text.front() == 'b')) {
        *semitone += text.front() == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    if (text.size() != 1 || text.front() < '0' || text.front() > '9') return std::nullopt;
    // MIDI numbering, where C4 is 60 and A4 is 69: "Bb5" gives 12 * 6 + 11 - 1 = 82, about 932 Hz.
    const int midi = 12 * (text.front() - '0' + 1) + *semitone;
    return 440.0f * std::exp2f(float(midi - 69) / 12.0f);
}

}  // namespace

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and accepts "inf" and "nan", so the
    // end and finiteness are checked too; "12x" is refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ParsePitch(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (auto hz = ParseNumber(text)) {
        // Zero and negative numbers end here, as no logarithmic glide could start from them.
        if (*hz > 0.0f) return hz;
        return std::nullopt;
    }
    return ParseNoteName(text);
}

}  // namespace engine
