#pragma once
#include "engine/audio/AudioDevice.h"

namespace engine {

// Headless runs: keeps the state, makes no sound, and no audio time passes.
class NullAudioDevice final : public AudioDevice {
public:
    double MusicPosition() const override { return 0.0; }
    bool Audible() const override { return false; }

protected:
    void StartMusic(const ClipPtr&) override {}
    void HaltMusic() override {}
    void ApplyMusicState() override {}
    void StartEffect(const ClipPtr&) override {}
    void HaltEffects() override {}
    void ApplyEffectsState() override {}
};

}  // namespace engine
