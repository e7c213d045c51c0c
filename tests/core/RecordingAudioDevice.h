#pragma once
// An audio device that remembers what it was asked to play, and clips told apart by id.
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

class RecordingAudioDevice final : public engine::AudioDevice {
public:
    int musicStarts = 0;
    int musicHalts = 0;
    std::vector<const engine::AudioClip*> effects;

    double MusicPosition() const override { return 0.0; }

protected:
    void StartMusic(const engine::ClipPtr&) override { ++musicStarts; }
    void HaltMusic() override { ++musicHalts; }
    void ApplyMusicState() override {}
    void StartEffect(const engine::ClipPtr& clip) override { effects.push_back(clip.get()); }
    void HaltEffects() override {}
    void ApplyEffectsState() override {}
};

// `count` distinct one-frame clips.
inline std::vector<engine::ClipPtr> DistinctClips(int count) {
    std::vector<engine::ClipPtr> clips;
    for (int i = 0; i < count; ++i) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->samples.assign(engine::kAudioChannels, static_cast<int16_t>(i));
        clips.push_back(std::move(clip));
    }
    return clips;
}
