/*
 * Keeps the current music clip and the pause and mute flags, and passes changes to the
 * implementation's hooks. Flags are set before a hook runs, because hooks may read them through
 * the accessors. Music hooks are skipped while no clip is set.
 */
#include "engine/audio/AudioDevice.h"

#include <utility>

namespace engine {

void AudioDevice::PlayMusic(ClipPtr clip) {
    if (music_) HaltMusic();
    music_ = std::move(clip);
    musicPaused_ = false;
    if (music_) StartMusic(music_);
}

void AudioDevice::PauseMusic() {
    musicPaused_ = true;
    if (music_) ApplyMusicState();
}

void AudioDevice::ResumeMusic() {
    musicPaused_ = false;
    if (music_) ApplyMusicState();
}

void AudioDevice::StopMusic() {
    if (music_) HaltMusic();
    music_.reset();
    musicPaused_ = false;
}

void AudioDevice::MuteMusic(bool muted) {
    musicMuted_ = muted;
    if (music_) ApplyMusicState();
}

void AudioDevice::PlayEffect(ClipPtr clip) {
    // An effect requested while muted or paused is dropped, not queued for later.
    if (clip && !effectsMuted_ && !paused_) StartEffect(clip);
}

void AudioDevice::StopEffects() { HaltEffects(); }

void AudioDevice::MuteEffects(bool muted) {
    effectsMuted_ = muted;
    ApplyEffectsState();
}

void AudioDevice::PauseAll() {
    paused_ = true;
    if (music_) ApplyMusicState();
    ApplyEffectsState();
}

void AudioDevice::ResumeAll() {
    paused_ = false;
    if (music_) ApplyMusicState();
    ApplyEffectsState();
}

}  // namespace engine
