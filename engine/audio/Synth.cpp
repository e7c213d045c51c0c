/*
 * Renders a recipe into a 16-bit stereo clip. The arranged score's notes go into a float mix, the
 * echo then runs over each channel in place, and the result is scaled to its peak. Scaling comes
 * last so that notes and echo may exceed full scale in between without clipping.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/NoteRenderer.h"
#include "engine/audio/Score.h"

namespace engine {
namespace {

constexpr float kEchoDampingHz = 2800.0f;
constexpr double kLongestEchoTail = 2.0;
constexpr double kTailFadeSeconds = 0.05;

// Depends only on the score's seed and the two indices, so reruns repeat it; inserting a note
// changes the seeds of those after it in its part.
uint32_t NoteSeed(uint32_t seed, std::size_t part, std::size_t note) {
    uint32_t h = seed ^ uint32_t(part * 0x9E3779B9u) ^ uint32_t(note * 0x85EBCA6Bu);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    return h ^ (h >> 16);
}

// Time for the repeats to fall below 2 %; a short fade then takes what is left to silence.
double EchoTail(const Echo& echo) {
    if (echo.feedback <= 0.0f) return 0.0;
    // Feedback 0.5 gives 5.64, rounded up to 6 repeats; at 0.3 seconds each that is a tail of 1.8
    // seconds.
    const double repeats = std::ceil(std::log(0.02) / std::log(double(echo.feedback)));
    return std::min(kLongestEchoTail, repeats * echo.seconds);
}

std::size_t FramesOf(const Score& score, int sampleRate) {
    const double seconds = score.loops ? score.seconds : score.seconds + EchoTail(score.echo);
    return std::size_t(std::lround(seconds * sampleRate));
}

// A looping channel runs twice so that the repeats reaching past the end settle on its start.
void EchoChannel(std::vector<float>& channel, const Echo& echo, bool wraps, int sampleRate) {
    const std::size_t frames = channel.size();
    const std::size_t delay = std::size_t(std::lround(echo.seconds * sampleRate));
    // A longer delay would also make the wrapped index below run under zero.
    if (delay == 0 || delay >= frames) return;
    // Low-pass coefficient, about 0.33 at 44100 Hz. The filtered signal is fed back, so each
    // repeat is duller than the last.
    const float damping = float(1.0 - std::exp(-2.0 * std::numbers::pi * kEchoDampingHz / sampleRate));
    // The second pass adds echo to this untouched copy; adding to the channel itself would double
    // the notes.
    const std::vector<float> dry = channel;
    float damped = 0.0f;
    for (int pass = 0; pass < (wraps ? 2 : 1); ++pass) {
        for (std::size_t n = 0; n < frames; ++n) {
            if (n < delay && !wraps) continue;
            // With 1000 frames and a delay of 100, frame 30 reads frame 930, which holds its own
            // echoes only from the second pass on.
            const float repeat = channel[n >= delay ? n - delay : n + frames - delay];
            damped += damping * (repeat - damped);
            channel[n] = dry[n] + echo.feedback * damped;
        }
    }
}

void FadeOutTail(std::vector<float>& channel, int sampleRate) {
    const std::size_t fade = std::min(channel.size(), std::size_t(kTailFadeSeconds * sampleRate));
    // Counts back from the end: the last sample is multiplied by 0, earlier ones by steadily more.
    for (std::size_t i = 0; i < fade; ++i) channel[channel.size() - 1 - i] *= float(i) / float(fade);
}

AudioClip Normalised(const StereoMix& mix, float gain, int sampleRate) {
    float peak = 0.0f;
    for (std::size_t i = 0; i < mix.Frames(); ++i) {
        peak = std::max({peak, std::abs(mix.left[i]), std::abs(mix.right[i])});
    }
    // One peak for both channels keeps the stereo balance. Silence gets scale 0 instead of a
    // division by zero; at gain 1 the loudest sample lands near 29490.
    const float scale = peak > 0.0f ? gain * kPeakHeadroom * 32767.0f / peak : 0.0f;
    AudioClip clip{.sampleRate = sampleRate};
    clip.samples.resize(mix.Frames() * kAudioChannels);
    for (std::size_t i = 0; i < mix.Frames(); ++i) {
        clip.samples[2 * i] = int16_t(std::lrint(mix.left[i] * scale));
        clip.samples[2 * i + 1] = int16_t(std::lrint(mix.right[i] * scale));
    }
    return clip;
}

}  // namespace

AudioClip Synthesize(const Recipe& recipe, int sampleRate) {
    const Score score = Arrange(recipe);
    const std::size_t frames = FramesOf(score, sampleRate);
    StereoMix mix{.left = std::vector<float>(frames), .right = std::vector<float>(frames), .wraps = score.loops};
    for (std::size_t p = 0; p < score.parts.size(); ++p) {
        const Part& part = score.parts[p];
        for (std::size_t n = 0; n < part.notes.size(); ++n) {
            RenderNote(part.tone, part.notes[n], NoteSeed(score.seed, p, n), sampleRate, mix);
        }
    }
    if (score.echo.seconds > 0.0f && score.echo.feedback > 0.0f) {
        EchoChannel(mix.left, score.echo, score.loops, sampleRate);
        EchoChannel(mix.right, score.echo, score.loops, sampleRate);
        if (!score.loops) {
            FadeOutTail(mix.left, sampleRate);
            FadeOutTail(mix.right, sampleRate);
        }
    }
    return Normalised(mix, score.gain, sampleRate);
}

}  // namespace engine
