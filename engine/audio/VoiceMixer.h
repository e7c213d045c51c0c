#pragma once
// Clips mixed into 16-bit stereo: a fixed set of voices, each playing one clip once
// or looping, at its own volume, paused or not. No device: the caller feeds the output
// and keeps the voices still while it mixes. Voices point at clips the caller keeps
// alive, so mixing never allocates or frees a clip.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class VoiceMixer {
public:
    static constexpr int kFullVolume = 128;

    explicit VoiceMixer(int voiceCount);

    // Starts `clip` on `voice` from its first frame, in place of what played there.
    void Play(int voice, const AudioClip* clip, bool loop);
    // On the first free voice of [first, last], else on the one started longest ago.
    void PlayOnFreeOrOldest(int first, int last, const AudioClip* clip);
    void Halt(int voice);
    // Stops every voice playing `clip`, before the caller lets it go.
    void HaltClip(const AudioClip* clip);
    // 0 (silent, still advancing) to kFullVolume.
    void SetVolume(int voice, int volume);
    // A paused voice holds its place.
    void SetPaused(int voice, bool paused);
    bool Playing(int voice) const;
    int PlayingCount() const;
    // Frames the voice has played since it started, loops included.
    std::uint64_t FramesPlayed(int voice) const;

    // Fills `out` (interleaved stereo) with the sum of the unpaused voices, each
    // scaled by its volume, clipped to 16 bits.
    void Mix(std::span<std::int16_t> out);

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        std::size_t frame = 0;
        std::uint64_t played = 0;
        std::uint64_t startOrder = 0;
        int volume = kFullVolume;
        bool loop = false;
        bool paused = false;
    };

    void AddVoice(Voice& voice, std::size_t frames);

    std::vector<Voice> voices_;
    std::vector<std::int32_t> sum_;
    std::uint64_t starts_ = 0;
};

}  // namespace engine
