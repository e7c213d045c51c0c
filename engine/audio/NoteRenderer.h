#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/Recipe.h"
#include "engine/audio/Score.h"

namespace engine {

// Stereo float mix; a wrapping mix folds writes past its end back onto its start.
struct StereoMix {
    std::vector<float> left;
    std::vector<float> right;
    bool wraps = false;

    std::size_t Frames() const { return left.size(); }
};

// Shortest attack and release so that no note starts or stops with a click.
inline constexpr float kMinAttack = 0.0015f;
inline constexpr float kMinRelease = 0.005f;

void RenderNote(const Tone& tone, const Note& note, uint32_t seed, int sampleRate, StereoMix& mix);

}  // namespace engine
