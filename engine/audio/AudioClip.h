#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

inline constexpr int kAudioSampleRate = 44100;
inline constexpr int kAudioChannels = 2;

// Interleaved 16-bit stereo PCM, the format the mixer is opened with.
struct AudioClip {
    int sampleRate = kAudioSampleRate;
    std::vector<int16_t> samples{};

    std::size_t FrameCount() const { return samples.size() / kAudioChannels; }
    double Seconds() const { return double(FrameCount()) / sampleRate; }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
