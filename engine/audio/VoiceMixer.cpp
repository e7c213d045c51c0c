/*
 * Mixes a fixed set of voices into interleaved stereo. Play and the setters change the voice
 * records; Mix adds the active ones into 32-bit sums through AddVoice, which also moves them
 * forward, and then clamps. A null clip marks a voice as free throughout.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <limits>

namespace engine {

VoiceMixer::VoiceMixer(int voiceCount) : voices_(static_cast<std::size_t>(std::max(voiceCount, 1))) {}

void VoiceMixer::Play(int voice, const AudioClip* clip, bool loop) {
    Voice& v = voices_.at(static_cast<std::size_t>(voice));
    // A new record resets position and count, while volume and pause belong to the voice and carry
    // over: a clip started on a paused voice waits.
    Voice fresh;
    // An empty clip counts as none; looping one would never advance AddVoice's loop.
    fresh.clip = clip && clip->FrameCount() > 0 ? clip : nullptr;
    fresh.startOrder = ++starts_;
    fresh.volume = v.volume;
    fresh.loop = loop;
    fresh.paused = v.paused;
    v = fresh;
}

void VoiceMixer::PlayOnFreeOrOldest(int first, int last, const AudioClip* clip) {
    int chosen = first;
    for (int voice = first; voice <= last; ++voice) {
        if (!Playing(voice)) {
            chosen = voice;
            break;
        }
        // Lower means started earlier: with orders 5, 3 and 4 the second voice is replaced.
        if (voices_[static_cast<std::size_t>(voice)].startOrder < voices_[static_cast<std::size_t>(chosen)].startOrder) {
            chosen = voice;
        }
    }
    Play(chosen, clip, false);
}

void VoiceMixer::Halt(int voice) { voices_.at(static_cast<std::size_t>(voice)).clip = nullptr; }

void VoiceMixer::HaltClip(const AudioClip* clip) {
    for (Voice& voice : voices_) {
        if (voice.clip == clip) voice.clip = nullptr;
    }
}

void VoiceMixer::SetVolume(int voice, int volume) {
    voices_.at(static_cast<std::size_t>(voice)).volume = std::clamp(volume, 0, kFullVolume);
}

void VoiceMixer::SetPaused(int voice, bool paused) { voices_.at(static_cast<std::size_t>(voice)).paused = paused; }

bool VoiceMixer::Playing(int voice) const { return voices_.at(static_cast<std::size_t>(voice)).clip != nullptr; }

int VoiceMixer::PlayingCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip; }));
}

// Keeps its value after the voice ends or is halted, until the next Play.
std::uint64_t VoiceMixer::FramesPlayed(int voice) const { return voices_.at(static_cast<std::size_t>(voice)).played; }

void VoiceMixer::Mix(std::span<std::int16_t> out) {
    const std::size_t frames = out.size() / kAudioChannels;
    // Wide sums let voices overshoot before the clamp: 30000 + 10000 ends as 32767, not wrapped
    // negative.
    sum_.assign(frames * kAudioChannels, 0);
    for (Voice& voice : voices_) {
        if (voice.clip && !voice.paused) AddVoice(voice, frames);
    }
    for (std::size_t i = 0; i < sum_.size(); ++i) {
        out[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(sum_[i], std::numeric_limits<std::int16_t>::min(),
                                                                    std::numeric_limits<std::int16_t>::max()));
    }
}

void VoiceMixer::AddVoice(Voice& voice, std::size_t frames) {
    std::size_t written = 0;
    // One round per stretch of clip: 30 frames wanted at frame 90 of 100 gives 10, then 20 from
    // the start if looping; otherwise the voice falls free.
    while (written < frames && voice.clip) {
        const std::size_t length = voice.clip->FrameCount();
        const std::size_t count = std::min(frames - written, length - voice.frame);
        const std::int16_t* from = voice.clip->samples.data() + voice.frame * kAudioChannels;
        std::int32_t* to = sum_.data() + written * kAudioChannels;
        // Multiplies first: 1000 at volume 64 gives 500, whereas 64 / 128 alone would be 0.
        for (std::size_t i = 0; i < count * kAudioChannels; ++i) to[i] += from[i] * voice.volume / kFullVolume;
        written += count;
        voice.frame += count;
        voice.played += count;
        if (voice.frame < length) continue;
        voice.frame = 0;
        if (!voice.loop) voice.clip = nullptr;
    }
}

}  // namespace engine
