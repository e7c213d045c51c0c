#pragma once
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::test {

inline int Peak(const AudioClip& clip) {
    int peak = 0;
    for (const int16_t s : clip.samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// The sample-to-sample change that 95 % of the clip stays within.
inline int TypicalLargeStep(const AudioClip& clip) {
    std::vector<int> steps;
    for (std::size_t i = 2; i < clip.samples.size(); ++i) steps.push_back(std::abs(clip.samples[i] - clip.samples[i - 2]));
    const auto at = steps.begin() + std::ptrdiff_t(steps.size() * 95 / 100);
    std::nth_element(steps.begin(), at, steps.end());
    return *at;
}

// A loop has no seam when wrapping from its last frame to its first jumps no more than the music does.
inline bool SeamlessLoop(const AudioClip& clip) {
    const auto& s = clip.samples;
    const int limit = 2 * TypicalLargeStep(clip);
    return std::abs(s[0] - s[s.size() - 2]) <= limit && std::abs(s[1] - s[s.size() - 1]) <= limit;
}

}  // namespace engine::test
